#pragma once

#include "model/ChannelLoadScopeFlags.h"

#include <QObject>

#include <memory>

namespace OrvennaCore {

class IChannelLoadScopeData;

// Recall scope of one channel or channel kind: which property groups a recall loads.
// Without a record every getter answers true and every setter does nothing.
class IChannelLoadScope : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The channel type 0 .. 4, a channel-kind scope 0, 2, 4, 5 or 6, or 80 for any other channel.
    virtual int kind() const = 0;

    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_PURE_LOAD_SCOPE_FLAG)

    // Binds the stored record and announces every flag.
    virtual void setData(std::weak_ptr<IChannelLoadScopeData> data) = 0;

signals:
#define ORVENNA_LOAD_SCOPE_FLAG_SIGNAL(getter, Setter) void getter##Changed(bool load);
    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_LOAD_SCOPE_FLAG_SIGNAL)
#undef ORVENNA_LOAD_SCOPE_FLAG_SIGNAL
};

} // namespace OrvennaCore
