/*
 * Builds a Valvix around a stereo meter made for the builder's address, then announces it through
 * valvixCreated.
 */
#include "assembly/blocks/ValvixFactory.h"

#include "model/addresses/IOscAddressBuilder.h"
#include "model/blocks/Valvix.h"
#include "model/meters/IMeterFactory.h"
#include "model/meters/IStereoMeter.h"

namespace OrvennaCore {

ValvixFactory::ValvixFactory(std::shared_ptr<IMeterFactory> meterFactory, QObject *parent)
    : IValvixFactory(parent), m_meterFactory(std::move(meterFactory))
{}

IValvix *ValvixFactory::createValvix(IConsoleState *consoleState, IOscAddressBuilder *builder,
                                     quint16 channelNumber, ChannelType channelType, QObject *parent)
{
    // Checked before the meter is made, as both address and number come from the builder.
    if (!builder)
        return nullptr;
    auto meter = m_meterFactory->createStereoMeter(builder->address());
    auto *valvix =
        new Valvix(consoleState, builder->number(), channelNumber, channelType, std::move(meter), parent);
    // Comes last, so directly connected slots get a fully constructed object.
    emit valvixCreated(valvix);
    return valvix;
}

} // namespace OrvennaCore
