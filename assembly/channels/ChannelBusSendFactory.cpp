/*
 * Builds a channel's send to one bus together with its panner, sets the send's defaults and
 * announces it. The panner and the send use the same builder, so they carry the same number.
 */
#include "assembly/channels/ChannelBusSendFactory.h"

#include "assembly/blocks/IPannerFactory.h"

#include "model/addresses/IOscAddressBuilder.h"
#include "model/blocks/ChannelBusSend.h"
#include "model/channels/IBus.h"

namespace OrvennaCore {

namespace {
// Goes to createPanner as panType for every send made here.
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
    if (!builder || !bus)
        return nullptr;
    // The bus's channel number as it is now: 0 while the bus has no channel yet.
    auto *panner = m_pannerFactory->createPanner(builder, consoleState, bus->busChannelNumber(),
                                                 channelNumber, channelType, BusSendPanType, parent);
    // The panner has to exist first because the constructor takes it.
    auto *send = new ChannelBusSend(consoleState, builder->address(), builder->number(), channelType,
                                    channelNumber, bus, panner, parent);
    // Precedes the signal, so directly connected slots meet a send on which setDefaults has
    // already run.
    send->setDefaults();
    emit channelBusSendCreated(send);
    return send;
}

} // namespace OrvennaCore
