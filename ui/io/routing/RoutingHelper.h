/*
 * Lets QML ask which sockets a route joins, which sockets a channel offers for a route kind, and
 * how an insert's send pairs with its return. The methods only read, and none depends on an
 * earlier call, so they can be used in any order.
 */
#pragma once

#include "ui/io/routing/RouteSelectionTypeClass.h"

#include <QList>
#include <QObject>

namespace UserInterface {
class AbstractSocket;
class Channel;
class ReceiverSocket;
class SenderSocket;
} // namespace UserInterface

namespace Orvenna::UI {

class Route;

// The routing rules for QML ("RoutingUtils"); it keeps no state.
class RoutingHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The parameter types carry their full namespace because moc records type names as they are
    // written here.
    Q_INVOKABLE UserInterface::ReceiverSocket *receiverSocketForRoute(Orvenna::UI::Route *route) const;
    Q_INVOKABLE UserInterface::SenderSocket *senderSocketForRoute(Orvenna::UI::Route *route) const;
    Q_INVOKABLE QList<UserInterface::AbstractSocket *>
    channelSocketsForRouteSelectionType(UserInterface::Channel *channel,
                                        Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType type,
                                        int device_type) const;
    Q_INVOKABLE QList<UserInterface::AbstractSocket *>
    autoRouteSocketsForRouteSelectionType(UserInterface::Channel *channel,
                                          Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType type,
                                          int device_type) const;
    // Null when the socket is not among the channel's sockets for this kind, or when the other end
    // has no socket at that position.
    Q_INVOKABLE UserInterface::AbstractSocket *
    autoRouteSocketForChannelSocket(UserInterface::Channel *channel, UserInterface::AbstractSocket *socket,
                                    Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType type,
                                    int device_type) const;
    // NoRoute for a kind without an opposite end, such as InputRoute.
    Q_INVOKABLE Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType
    autoRouteTypeForRouteType(Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType type) const;
    Q_INVOKABLE int
    numberOfSocketsRequiredByChannel(Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType route_type,
                                     int device_type, UserInterface::Channel *channel) const;
    Q_INVOKABLE bool
    autoRoutingAllowedForDevice(Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType route_type,
                                int device_type) const;
    Q_INVOKABLE int audioPathsInChannel(UserInterface::Channel *channel) const;
};

} // namespace Orvenna::UI
