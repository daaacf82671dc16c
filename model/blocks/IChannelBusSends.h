#pragma once

#include <QVector>

namespace OrvennaCore {

class IChannelBusSend;

// A channel's sends, in creation order (one per aux/group bus, then the master bus).
class IChannelBusSends
{
public:
    virtual ~IChannelBusSends() = default;
    virtual int sendCount() const = 0;
    // Null when out of range.
    virtual IChannelBusSend *sendAt(quint16 index) const = 0;
    virtual QVector<IChannelBusSend *> sends() const = 0;
    // The first send whose bus's channel has this number, or null.
    virtual IChannelBusSend *sendForBusChannel(quint16 channelNumber) const = 0;
};

} // namespace OrvennaCore
