#pragma once

class QObject;

namespace OrvennaCore {

class IChannelLoadScope;
class IGlobalScope;

class IScopeFactory
{
public:
    virtual ~IScopeFactory() = default;

    // Scope type: the channel type for 0 .. 4, 80 for any other.
    virtual IChannelLoadScope *createChannelLoadScope(int channelType, QObject *parent) = 0;
    virtual IGlobalScope *createGlobalScope(QObject *parent) = 0;
};

} // namespace OrvennaCore
