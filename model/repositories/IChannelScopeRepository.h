#pragma once

#include <QtGlobal>

#include <memory>

namespace OrvennaCore {

class IChannelLoadScopeData;

// The stored channel load scopes. Both look-ups create and store a missing record.
class IChannelScopeRepository
{
public:
    virtual ~IChannelScopeRepository() = default;

    // The channel's own record (scope type 0).
    virtual std::weak_ptr<IChannelLoadScopeData> channelScope(int channelType, quint16 channelNumber) = 0;
    // The record of a whole scope kind (scope type 1).
    virtual std::weak_ptr<IChannelLoadScopeData> channelTypeScope(int scopeKind) = 0;
};

} // namespace OrvennaCore
