/*
 * Declares the factory for channel bus sends, which gets their panners from a shared panner
 * factory.
 */
#pragma once

#include "assembly/channels/IChannelBusSendFactory.h"

#include <memory>

namespace Orvenna::Core {
class IPannerFactory;
}

namespace OrvennaCore {

class ChannelBusSendFactory : public IChannelBusSendFactory
{
    Q_OBJECT
public:
    explicit ChannelBusSendFactory(std::shared_ptr<Orvenna::Core::IPannerFactory> pannerFactory,
                                   QObject *parent = nullptr);

    // Null without a builder or bus; both the send and its panner are given parent.
    IChannelBusSend *createChannelBusSend(IOscAddressBuilder *builder, IBus *bus, IConsoleState *consoleState,
                                          quint16 channelNumber, ChannelType channelType,
                                          QObject *parent) override;

private:
    const std::shared_ptr<Orvenna::Core::IPannerFactory> m_pannerFactory;
};

} // namespace OrvennaCore
