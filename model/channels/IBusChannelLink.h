#pragma once

#include "model/ModelTypes.h"

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

namespace OrvennaCore {

// What a bus, and the sends of a bus channel, need of that bus channel.
class IBusChannelLink
{
public:
    virtual ~IBusChannelLink() = default;

    virtual quint16 linkedChannelNumber() const = 0;
    virtual QString linkedChannelName() const = 0;
    // The mode the channel reports from its copy face (2 for the master, 3 for a matrix).
    virtual BusMode linkedBusMode() const = 0;
    virtual void setLinkedBusMode(BusMode mode) = 0;
    virtual Orvenna::Core::ChannelMode linkedStereoMode() const = 0;
    virtual void setLinkedSoloed(bool soloed) = 0;
    // Calls handler on each bus-mode change, in context's thread.
    virtual QMetaObject::Connection connectBusModeChanged(QObject *context,
                                                          std::function<void(BusMode)> handler) = 0;
};

} // namespace OrvennaCore
