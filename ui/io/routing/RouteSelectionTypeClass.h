#pragma once

#include <QObject>

namespace Orvenna::UI {

// Enum holder of the route kinds ("RouteSelectionType" in QML).
class RouteSelectionTypeClass
{
    Q_GADGET

public:
    enum RouteSelectionType
    {
        NoRoute = 0,
        InputRoute = 1,
        OutputRoute = 2,
        PreInsertSendRoute = 3,
        PreInsertReturnRoute = 4,
        RecordingInsertSendRoute = 5,
        RecordingInsertReturnRoute = 6,
        PostInsertSendRoute = 7,
        PostInsertReturnRoute = 8,
        MatrixInputRoute = 9,
        SideChainRoute = 10,
    };
    Q_ENUM(RouteSelectionType)

    // The send kinds, whose channel socket is the sender; every other kind but 0 routes into the channel.
    static bool channelSocketSends(int type) { return type == 2 || type == 3 || type == 5 || type == 7; }
    static bool hasDirection(int type) { return type >= InputRoute && type <= SideChainRoute; }
};

// What the user picks in the routing view.
class RouteSelectionModeClass
{
    Q_GADGET

public:
    enum RouteSelectionMode
    {
        SelectSender = 0,
        SelectReceiver = 1,
    };
    Q_ENUM(RouteSelectionMode)

    static RouteSelectionMode opposite(RouteSelectionMode mode)
    {
        return mode == SelectSender ? SelectReceiver : SelectSender;
    }
};

} // namespace Orvenna::UI
