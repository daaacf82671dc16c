/*
 * Hands each QML call on to the function of the same name in RoutingRules and returns its answer
 * unchanged. Nothing is cached, so an answer reflects the route and the channel as they are at the
 * time of the call. Arguments pass through unchecked, because the rules themselves deal with null.
 * A change to a routing rule belongs in RoutingRules, since RoutingManager calls some of the same
 * functions directly.
 */
#include "ui/io/routing/RoutingHelper.h"

#include "ui/io/routing/RoutingRules.h"

#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

namespace Orvenna::UI {

using Type = RouteSelectionTypeClass::RouteSelectionType;

UserInterface::ReceiverSocket *RoutingHelper::receiverSocketForRoute(Route *route) const
{
    return RoutingRules::receiverSocketForRoute(route);
}

UserInterface::SenderSocket *RoutingHelper::senderSocketForRoute(Route *route) const
{
    return RoutingRules::senderSocketForRoute(route);
}

QList<UserInterface::AbstractSocket *>
RoutingHelper::channelSocketsForRouteSelectionType(UserInterface::Channel *channel, Type type,
                                                   int device_type) const
{
    return RoutingRules::channelSocketsForRouteSelectionType(channel, type, device_type);
}

QList<UserInterface::AbstractSocket *>
RoutingHelper::autoRouteSocketsForRouteSelectionType(UserInterface::Channel *channel, Type type,
                                                     int device_type) const
{
    return RoutingRules::autoRouteSocketsForRouteSelectionType(channel, type, device_type);
}

// The type must be the kind whose channel sockets contain the given socket, not the kind of the
// partner being sought. A send socket asked about with a return kind is not found and gives null.
UserInterface::AbstractSocket *RoutingHelper::autoRouteSocketForChannelSocket(
    UserInterface::Channel *channel, UserInterface::AbstractSocket *socket, Type type, int device_type) const
{
    return RoutingRules::autoRouteSocketForChannelSocket(channel, socket, type, device_type);
}

Type RoutingHelper::autoRouteTypeForRouteType(Type type) const
{
    return RoutingRules::autoRouteTypeForRouteType(type);
}

int RoutingHelper::numberOfSocketsRequiredByChannel(Type route_type, int device_type,
                                                    UserInterface::Channel *channel) const
{
    return RoutingRules::numberOfSocketsRequiredByChannel(route_type, device_type, channel);
}

bool RoutingHelper::autoRoutingAllowedForDevice(Type route_type, int device_type) const
{
    return RoutingRules::autoRoutingAllowedForDevice(route_type, device_type);
}

int RoutingHelper::audioPathsInChannel(UserInterface::Channel *channel) const
{
    return RoutingRules::audioPathsInChannel(channel);
}

} // namespace Orvenna::UI
