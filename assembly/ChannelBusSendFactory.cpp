/*
 * Creates the send from a channel to a bus together with its panner. The panner is built first
 * because the send takes it in its constructor, and both are given the same parent. The finished
 * send is announced with channelBusSendCreated before it is returned.
 */
#include "ChannelBusSendFactory.h"

#include "IPannerFactory.h"

#include "model/ChannelBusSend.h"
#include "model/IBus.h"
#include "model/IOscAddressBuilder.h"

namespace OrvennaCore {

namespace {
constexpr int BusSendPanType = 1;
} // namespace

ChannelBusSendFactory::ChannelBusSendFactory(std::shared_ptr<Orvenna::Core::IPannerFactory> pannerFactory,
                                             QObject *parent)
    : IChannelBusSendFactory(parent), m_pannerFactory(std::move(pannerFactory))
{}

IChannelBusSend *ChannelBusSendFactory::createChannelBusSend(IOscAddressBuilder *builder, IBus *bus,
                                                             IConsoleState *consoleState,
                                                             quint16 channelNumber, ChannelType channelType,
                                                             QObject *parent)
{
    // Without a builder or a bus nothing is created or announced, so callers must expect null.
    if (!builder || !bus)
        return nullptr;
    // The bus's channel number as it is now: 0 while the bus has no channel yet.
    auto *panner = m_pannerFactory->createPanner(builder, consoleState, bus->busChannelNumber(),
                                                 channelNumber, channelType, BusSendPanType, parent);
    auto *send = new ChannelBusSend(consoleState, builder->address(), builder->number(), channelType,
                                    channelNumber, bus, panner, parent);
    // Has to come before the signal, so that listeners receive a send on which setDefaults has
    // already run.
    send->setDefaults();
    emit channelBusSendCreated(send);
    return send;
}

} // namespace OrvennaCore
