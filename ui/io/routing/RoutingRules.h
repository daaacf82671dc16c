#pragma once

#include "ui/io/routing/RouteSelectionTypeClass.h"

#include <QList>

namespace UserInterface {
class AbstractSocket;
class Channel;
class ReceiverSocket;
class SenderSocket;
} // namespace UserInterface

namespace Orvenna::UI {

class Route;

// Which channel sockets belong to a route kind and how many sockets a channel needs. Device types are
// the I/O device type numbers (2 graphic EQs, 7 effects, ...). Null arguments give empty answers.
namespace RoutingRules {

constexpr int EffectDevice = 7;
constexpr int GraphicEqDevice = 2;

// The receiving end of a route: the picked socket for the send kinds, else the channel's.
UserInterface::ReceiverSocket *receiverSocketForRoute(const Route *route);
UserInterface::SenderSocket *senderSocketForRoute(const Route *route);

QList<UserInterface::AbstractSocket *>
channelSocketsForRouteSelectionType(const UserInterface::Channel *channel, int type, int deviceType);
// The other end of the same insert, for pairing a send with its return.
QList<UserInterface::AbstractSocket *>
autoRouteSocketsForRouteSelectionType(const UserInterface::Channel *channel, int type, int deviceType);
UserInterface::AbstractSocket *autoRouteSocketForChannelSocket(const UserInterface::Channel *channel,
                                                               UserInterface::AbstractSocket *socket,
                                                               int type, int deviceType);
RouteSelectionTypeClass::RouteSelectionType autoRouteTypeForRouteType(int type);
int numberOfSocketsRequiredByChannel(int type, int deviceType, const UserInterface::Channel *channel);
bool autoRoutingAllowedForDevice(int type, int deviceType);
int audioPathsInChannel(const UserInterface::Channel *channel);

} // namespace RoutingRules

} // namespace Orvenna::UI
