/*
 * Interface for making the QML wrapper of one core send, so list builders need not know the
 * concrete factory.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class IChannelBusSend;
}

namespace UserInterface {

class ChannelBusSend;

class IChannelBusSendFactory
{
public:
    virtual ~IChannelBusSendFactory() = default;

    virtual ChannelBusSend *create(OrvennaCore::IChannelBusSend *send, QObject *parent) = 0;
};

} // namespace UserInterface
