/*
 * Works out which sockets a route joins and which sockets a channel brings to a route kind. For a
 * Route, the kind decides which end is the channel's socket and which the picked one, and a cast
 * confirms the socket's type. For a channel, the kind leads to an input, output, insert or side
 * chain and from there to a list of sockets. The order of these lists matters, because a send is
 * paired with the return at the same position. The functions change nothing and share no state.
 */
#include "ui/io/routing/RoutingRules.h"

#include "ui/io/routing/Route.h"

#include "ui/UiLog.h"
#include "ui/channels/channels/Channel.h"
#include "ui/io/sockets/AudioReceiver.h"
#include "ui/io/sockets/AudioSource.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

#include <QDebug>

namespace Orvenna::UI::RoutingRules {

namespace {

using UserInterface::AbstractSocket;
using UserInterface::Insert;

// Both kinds of one insert lead to the same Insert; the caller chooses the end. The channel is
// used without a null check, so callers must test it first, as both do.
Insert *insertOf(const UserInterface::Channel *channel, int type)
{
    switch (type) {
    case RouteSelectionTypeClass::PreInsertSendRoute:
    case RouteSelectionTypeClass::PreInsertReturnRoute:
        return channel->preInsert();
    case RouteSelectionTypeClass::RecordingInsertSendRoute:
    case RouteSelectionTypeClass::RecordingInsertReturnRoute:
        return channel->recordingInsert();
    case RouteSelectionTypeClass::PostInsertSendRoute:
    case RouteSelectionTypeClass::PostInsertReturnRoute:
        return channel->postInsert();
    default:
        return nullptr;
    }
}

// A template, so sender and receiver pointers alike can be added to the common list. Null sockets
// are left out, so users of the list need not test its entries.
template <typename Socket> void appendPresent(QList<AbstractSocket *> &list, Socket *socket)
{
    if (socket)
        list.append(socket);
}

// An effect device pairs exactly the left and right sockets; other devices take them all.
QList<AbstractSocket *> socketsOf(const UserInterface::AudioSource *source, int deviceType)
{
    QList<AbstractSocket *> list;
    if (!source)
        return list;
    if (deviceType == EffectDevice) {
        // Left goes before right, so with both present left is at 0 and right at 1. The pairing in
        // autoRouteSocketForChannelSocket relies on positions, so both overloads must keep this
        // order.
        appendPresent(list, source->leftSocket());
        appendPresent(list, source->rightSocket());
        return list;
    }
    for (UserInterface::SenderSocket *socket : source->sockets())
        appendPresent(list, socket);
    return list;
}

QList<AbstractSocket *> socketsOf(const UserInterface::AudioReceiver *receiver, int deviceType)
{
    QList<AbstractSocket *> list;
    if (!receiver)
        return list;
    if (deviceType == EffectDevice) {
        appendPresent(list, receiver->leftSocket());
        appendPresent(list, receiver->rightSocket());
        return list;
    }
    for (UserInterface::ReceiverSocket *socket : receiver->sockets())
        appendPresent(list, socket);
    return list;
}

// The send source of an insert for its send kinds, the return receiver for its return kinds.
QList<AbstractSocket *> insertSockets(const Insert *insert, bool send, int deviceType)
{
    // A kind that belongs to no insert arrives here as null from insertOf and gives an empty list.
    if (!insert)
        return {};
    return send ? socketsOf(insert->sendSource(), deviceType)
                : socketsOf(insert->returnReceiver(), deviceType);
}

} // namespace

// For OutputRoute the channel's socket sends, so the picked socket is the receiver; for InputRoute
// the channel's own socket is.
UserInterface::ReceiverSocket *receiverSocketForRoute(const Route *route)
{
    // channelSocketSends is also false for NoRoute and for unknown numbers. Without this test they
    // would pass for routes into the channel.
    if (!route || !RouteSelectionTypeClass::hasDirection(route->routeType()))
        return nullptr;
    AbstractSocket *socket = RouteSelectionTypeClass::channelSocketSends(route->routeType())
                                 ? route->socketSelection()
                                 : route->channelSocket();
    // The cast gives null for a null socket and for one of another type, so a half-filled route
    // and a mismatched one look the same to the caller.
    return qobject_cast<UserInterface::ReceiverSocket *>(socket);
}

// Mirror image of receiverSocketForRoute. The two choices must stay opposite, or both functions
// would look at the same socket and one of them would find nothing.
UserInterface::SenderSocket *senderSocketForRoute(const Route *route)
{
    if (!route || !RouteSelectionTypeClass::hasDirection(route->routeType()))
        return nullptr;
    AbstractSocket *socket = RouteSelectionTypeClass::channelSocketSends(route->routeType())
                                 ? route->channelSocket()
                                 : route->socketSelection();
    return qobject_cast<UserInterface::SenderSocket *>(socket);
}

QList<AbstractSocket *> channelSocketsForRouteSelectionType(const UserInterface::Channel *channel, int type,
                                                            int deviceType)
{
    if (!channel)
        return {};
    switch (type) {
    case RouteSelectionTypeClass::InputRoute: {
        QList<AbstractSocket *> list;
        // Inputs offer left and right whatever the device type, which is not consulted here.
        if (const UserInterface::AudioReceiver *inputs = channel->inputSockets()) {
            appendPresent(list, inputs->leftSocket());
            appendPresent(list, inputs->rightSocket());
        }
        return list;
    }
    case RouteSelectionTypeClass::OutputRoute:
        // The empty list is spelled out because a bare {} cannot be a branch of the conditional
        // operator.
        return channel->output() ? socketsOf(channel->output()->audioSource(), deviceType)
                                 : QList<AbstractSocket *>();
    case RouteSelectionTypeClass::PreInsertSendRoute:
    case RouteSelectionTypeClass::RecordingInsertSendRoute:
    case RouteSelectionTypeClass::PostInsertSendRoute:
        return insertSockets(insertOf(channel, type), true, deviceType);
    case RouteSelectionTypeClass::PreInsertReturnRoute:
    case RouteSelectionTypeClass::RecordingInsertReturnRoute:
    case RouteSelectionTypeClass::PostInsertReturnRoute:
        return insertSockets(insertOf(channel, type), false, deviceType);
    case RouteSelectionTypeClass::MatrixInputRoute:
        qCDebug(uiLog).noquote() << Q_FUNC_INFO << "Shouldn't be here for matrix routing";
        return {};
    case RouteSelectionTypeClass::SideChainRoute: {
        QList<AbstractSocket *> list;
        // A channel without keyed dynamics gives an empty list.
        if (channel->keyedDynamics())
            appendPresent(list, channel->keyedDynamics()->sideChain());
        return list;
    }
    default:
        return {};
    }
}

// The send flag is the reverse of the one in channelSocketsForRouteSelectionType:
// PreInsertSendRoute lists the send sockets there and the return sockets here.
QList<AbstractSocket *> autoRouteSocketsForRouteSelectionType(const UserInterface::Channel *channel, int type,
                                                              int deviceType)
{
    if (!channel)
        return {};
    switch (type) {
    case RouteSelectionTypeClass::PreInsertSendRoute:
    case RouteSelectionTypeClass::RecordingInsertSendRoute:
    case RouteSelectionTypeClass::PostInsertSendRoute:
        return insertSockets(insertOf(channel, type), false, deviceType);
    case RouteSelectionTypeClass::PreInsertReturnRoute:
    case RouteSelectionTypeClass::RecordingInsertReturnRoute:
    case RouteSelectionTypeClass::PostInsertReturnRoute:
        return insertSockets(insertOf(channel, type), true, deviceType);
    default:
        return {};
    }
}

AbstractSocket *autoRouteSocketForChannelSocket(const UserInterface::Channel *channel, AbstractSocket *socket,
                                                int type, int deviceType)
{
    if (!channel || !socket)
        return nullptr;
    // Pairs by position: a socket at index 1 of the insert's send list gets index 1 of its return
    // list. A socket that is not in the list gives -1 and so no partner.
    const int position = channelSocketsForRouteSelectionType(channel, type, deviceType).indexOf(socket);
    if (position < 0)
        return nullptr;
    // value() returns null instead of reading past the end when the other list is shorter.
    return autoRouteSocketsForRouteSelectionType(channel, type, deviceType).value(position, nullptr);
}

// Swaps send and return within one insert, so applying it twice to an insert kind gives that kind
// back. Kinds without a counterpart become NoRoute.
RouteSelectionTypeClass::RouteSelectionType autoRouteTypeForRouteType(int type)
{
    switch (type) {
    case RouteSelectionTypeClass::PreInsertSendRoute:
        return RouteSelectionTypeClass::PreInsertReturnRoute;
    case RouteSelectionTypeClass::PreInsertReturnRoute:
        return RouteSelectionTypeClass::PreInsertSendRoute;
    case RouteSelectionTypeClass::RecordingInsertSendRoute:
        return RouteSelectionTypeClass::RecordingInsertReturnRoute;
    case RouteSelectionTypeClass::RecordingInsertReturnRoute:
        return RouteSelectionTypeClass::RecordingInsertSendRoute;
    case RouteSelectionTypeClass::PostInsertSendRoute:
        return RouteSelectionTypeClass::PostInsertReturnRoute;
    case RouteSelectionTypeClass::PostInsertReturnRoute:
        return RouteSelectionTypeClass::PostInsertSendRoute;
    default:
        return RouteSelectionTypeClass::NoRoute;
    }
}

int numberOfSocketsRequiredByChannel(int type, int deviceType, const UserInterface::Channel *channel)
{
    if (type == RouteSelectionTypeClass::NoRoute)
        return 0;
    if (type == RouteSelectionTypeClass::InputRoute || type == RouteSelectionTypeClass::OutputRoute)
        return audioPathsInChannel(channel);
    // The range test relies on the six insert kinds having the adjoining values 3 to 8. An effect
    // device takes at most a pair: an LCR channel has 3 paths but needs 2 sockets there, and 3 on
    // other devices.
    if (type >= RouteSelectionTypeClass::PreInsertSendRoute &&
        type <= RouteSelectionTypeClass::PostInsertReturnRoute)
        return deviceType == EffectDevice ? qBound(1, audioPathsInChannel(channel), 2)
                                          : audioPathsInChannel(channel);
    // Matrix inputs and side chains take a single socket, whatever the channel's width.
    return 1;
}

// Pre and post inserts pair automatically with processing devices, recording inserts with I/O
// devices. Device type 7 is therefore accepted for PreInsertSendRoute and refused for
// RecordingInsertSendRoute.
bool autoRoutingAllowedForDevice(int type, int deviceType)
{
    switch (type) {
    case RouteSelectionTypeClass::PreInsertSendRoute:
    case RouteSelectionTypeClass::PreInsertReturnRoute:
    case RouteSelectionTypeClass::PostInsertSendRoute:
    case RouteSelectionTypeClass::PostInsertReturnRoute:
        return deviceType == EffectDevice || deviceType == GraphicEqDevice;
    case RouteSelectionTypeClass::RecordingInsertSendRoute:
    case RouteSelectionTypeClass::RecordingInsertReturnRoute:
        // Local I/O, AES, the MADI of the console, the stage racks and HosvarRack, Dante.
        return deviceType == 1 || deviceType == 6 || (deviceType >= 10 && deviceType <= 20);
    default:
        return false;
    }
}

int audioPathsInChannel(const UserInterface::Channel *channel)
{
    if (!channel)
        return 0;
    switch (channel->stereoMode()) {
    case UserInterface::Channel::Mono:
        return 1;
    case UserInterface::Channel::Stereo:
        return 2;
    case UserInterface::Channel::LCR:
    case UserInterface::Channel::LRM:
        return 3;
    }
    // Reached only when the mode is none of the listed ones. With no default in the switch,
    // compilers can warn about an enumerator that has no case.
    return 0;
}

} // namespace Orvenna::UI::RoutingRules
