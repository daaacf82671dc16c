#pragma once

class QObject;

namespace OrvennaCore {
class IAudioReceiver;
class IChannelLoadScope;
} // namespace OrvennaCore

namespace UserInterface {

class ChannelScope;
class ISocketProperitesScope;

// Makes the recall safes a channel wrapper shows.
class IChannelScopeFactory
{
public:
    virtual ~IChannelScopeFactory() = default;

    virtual ChannelScope *createChannelScope(OrvennaCore::IChannelLoadScope *scope, QObject *parent) = 0;
    // Without a receiver, the shared disabled scope.
    virtual ISocketProperitesScope *createSocketPropertiesScope(OrvennaCore::IAudioReceiver *receiver,
                                                                QObject *parent) = 0;
    // One object for every caller, owned by the factory.
    virtual ISocketProperitesScope *disabledSocketPropertiesScope(QObject *parent) = 0;
};

} // namespace UserInterface
