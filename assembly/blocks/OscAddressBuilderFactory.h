/*
 * Concrete address builder factory that holds a running number per kind of channel. Since a number
 * is used up by each call, channels must be created in their intended order, and a single instance
 * has to serve the whole console; a second one would start again from the same first numbers.
 */
#pragma once

#include "assembly/blocks/IOscAddressBuilderFactory.h"

#include <memory>

namespace Orvenna::Core {
class IConsoleSettings;
}

namespace OrvennaCore {

// Hands out the channels' address numbers in the order of the calls; the counters only grow.
class OscAddressBuilderFactory : public IOscAddressBuilderFactory
{
    Q_OBJECT
public:
    explicit OscAddressBuilderFactory(const std::shared_ptr<Orvenna::Core::IConsoleSettings> &settings,
                                      QObject *parent = nullptr);

    IChannelOscAddressBuilder *createInputChannelBuilder(QObject *parent) override;
    IChannelOscAddressBuilder *createBusChannelBuilder(QObject *parent) override;
    IChannelOscAddressBuilder *createControlGroupChannelBuilder(QObject *parent) override;
    IChannelOscAddressBuilder *createMasterChannelBuilder(QObject *parent) override;
    ISoloChannelOscAddressBuilder *createSoloChannelBuilder(QObject *parent) override;
    IChannelOscAddressBuilder *createMatrixChannelBuilder(QObject *parent) override;
    IGraphicsEqualiserModelOscAddressBuilder *createGraphicEqualiserModelBuilder(QObject *parent) override;

private:
    IChannelOscAddressBuilder *createChannelBuilder(quint16 number, QObject *parent);

    // The counters are independent, so creating a bus does not shift the input numbers, and kinds
    // may be created in any mix.
    quint16 m_inputCounter;
    quint16 m_busCounter;
    quint16 m_controlGroupCounter;
    // Const, unlike its neighbours, because it is never advanced.
    const quint16 m_masterNumber;
    quint16 m_soloCounter;
    quint16 m_matrixCounter;
};

} // namespace OrvennaCore
