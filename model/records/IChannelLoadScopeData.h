#pragma once

#include "model/ChannelLoadScopeFlags.h"

#include <QtGlobal>

namespace OrvennaCore {

// Stored record of one channel's load scope (scope type 0) or of a whole channel kind (scope type 1).
// A set flag lets a recall load that property group. Setters store the value and announce a change.
class IChannelLoadScopeData
{
public:
    virtual ~IChannelLoadScopeData() = default;

    virtual int scopeType() const = 0;
    virtual int channelType() const = 0;
    virtual quint16 channelNumber() const = 0;

    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_PURE_LOAD_SCOPE_FLAG)
};

} // namespace OrvennaCore
