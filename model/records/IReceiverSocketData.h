#pragma once

#include <QtGlobal>

namespace OrvennaCore {

// The stored routing of one receiver socket in one snapshot.
class IReceiverSocketData
{
public:
    virtual ~IReceiverSocketData() = default;

    virtual quint64 socketId() const = 0;
    // The socket id of the routed sender socket; 0 when not routed.
    virtual quint64 routedSocketId() const = 0;
    virtual void setRoutedSocketId(quint64 routedSocketId) = 0;
};

} // namespace OrvennaCore
