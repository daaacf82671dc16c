/*
 * Makes address builders and numbers the channels as it goes. Each numbered kind starts at the
 * first number given by the settings and takes the next one on every call, while the master has
 * one fixed number. Solo channels have their own builder class; the other channels share one
 * helper and the /channel prefix.
 */
#include "assembly/blocks/OscAddressBuilderFactory.h"

#include "model/IConsoleSettings.h"
#include "model/addresses/ChannelOscAddressBuilder.h"
#include "model/addresses/GraphicsEqualiserModelOscAddressBuilder.h"
#include "model/addresses/SoloChannelOscAddressBuilder.h"

namespace OrvennaCore {

// The settings are read just here and not kept, so later changes to them have no effect. The
// pointer is dereferenced at once and must not be null.
OscAddressBuilderFactory::OscAddressBuilderFactory(
    const std::shared_ptr<Orvenna::Core::IConsoleSettings> &settings, QObject *parent)
    : IOscAddressBuilderFactory(parent), m_inputCounter(settings->firstInputChannelNumber()),
      m_busCounter(settings->firstBusChannelNumber()),
      m_controlGroupCounter(settings->firstControlGroupNumber()),
      m_masterNumber(settings->masterChannelNumber()), m_soloCounter(settings->firstSoloChannelNumber()),
      m_matrixCounter(settings->firstMatrixChannelNumber())
{}

IChannelOscAddressBuilder *OscAddressBuilderFactory::createChannelBuilder(quint16 number, QObject *parent)
{
    // Input, bus, control group, master and matrix channels all share this prefix, so only their
    // numbers keep the addresses apart. The number ranges in the settings must therefore not
    // overlap.
    return new ChannelOscAddressBuilder(number, QStringLiteral("/channel"), parent);
}

IChannelOscAddressBuilder *OscAddressBuilderFactory::createInputChannelBuilder(QObject *parent)
{
    // Post-increment hands out the current value first: with a first input number of 0, three
    // calls give 0, 1 and 2.
    return createChannelBuilder(m_inputCounter++, parent);
}

IChannelOscAddressBuilder *OscAddressBuilderFactory::createBusChannelBuilder(QObject *parent)
{
    return createChannelBuilder(m_busCounter++, parent);
}

IChannelOscAddressBuilder *OscAddressBuilderFactory::createControlGroupChannelBuilder(QObject *parent)
{
    return createChannelBuilder(m_controlGroupCounter++, parent);
}

IChannelOscAddressBuilder *OscAddressBuilderFactory::createMasterChannelBuilder(QObject *parent)
{
    // No counter moves here, so repeated calls give builders for the same master address.
    return createChannelBuilder(m_masterNumber, parent);
}

ISoloChannelOscAddressBuilder *OscAddressBuilderFactory::createSoloChannelBuilder(QObject *parent)
{
    return new SoloChannelOscAddressBuilder(m_soloCounter++, parent);
}

IChannelOscAddressBuilder *OscAddressBuilderFactory::createMatrixChannelBuilder(QObject *parent)
{
    return createChannelBuilder(m_matrixCounter++, parent);
}

IGraphicsEqualiserModelOscAddressBuilder *
OscAddressBuilderFactory::createGraphicEqualiserModelBuilder(QObject *parent)
{
    return new GraphicsEqualiserModelOscAddressBuilder(parent);
}

} // namespace OrvennaCore
