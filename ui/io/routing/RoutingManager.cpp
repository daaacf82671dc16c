/*
 * Applies the rows of a RoutingModel to the sockets. For each row RoutingRules works out the
 * receiver and the sender, and the row's selection mode decides which way the recall-safe flag
 * moves. In both ripple calls the flags are settled first and the audio source is changed last,
 * because the old sender is reached through the receiver.
 */
#include "ui/io/routing/RoutingManager.h"

#include "ui/io/routing/Route.h"
#include "ui/io/routing/RouteListModel.h"
#include "ui/io/routing/RoutingRules.h"

#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"
#include "ui/io/sockets/SenderSocketProxy.h"

namespace Orvenna::UI {

RoutingManager::RoutingManager(const QList<UserInterface::ReceiverSocket *> &protectedReceivers,
                               QObject *parent)
    : QObject(parent)
{
    // Each pointer is wrapped in a QPointer, so a receiver destroyed later leaves a null entry
    // here.
    for (UserInterface::ReceiverSocket *receiver : protectedReceivers)
        m_protectedReceivers.append(receiver);
}

void RoutingManager::setAutoRoutingEnabled(bool enabled)
{
    if (m_autoRoutingEnabled == enabled)
        return;
    m_autoRoutingEnabled = enabled;
    // Emitted after the member is set, so a handler that reads the property gets the new value.
    emit autoRoutingEnabledChanged();
}

QList<QObject *> RoutingManager::channelSocketsForRouteSelectionType(
    UserInterface::Channel *channel, RouteSelectionTypeClass::RouteSelectionType type, int device_type) const
{
    // Copied one by one, since a list of AbstractSocket pointers does not convert to a list of
    // QObject pointers.
    QList<QObject *> objects;
    for (UserInterface::AbstractSocket *socket :
         RoutingRules::channelSocketsForRouteSelectionType(channel, type, device_type))
        objects.append(socket);
    return objects;
}

void RoutingManager::rippleRoute(RoutingModel *model)
{
    if (!model)
        return;
    // Routing may change what the model lists, so its length is read again for every row.
    for (int row = 0; row < model->rowCount(); ++row) {
        const Route *route = model->routeAt(row);
        UserInterface::ReceiverSocket *receiver = RoutingRules::receiverSocketForRoute(route);
        UserInterface::SenderSocket *sender = RoutingRules::senderSocketForRoute(route);
        // A null route gives null for both ends, so this check also guards the use of route below.
        if (!receiver || !sender)
            continue;
        if (route->selectionMode() == RouteSelectionModeClass::SelectReceiver) {
            receiver->setSafeEnabled(sender->safeEnabled());
        } else {
            // Clearing comes before copying: if the receiver is already on this sender, the next
            // line sets the flag again instead of losing it.
            receiver->senderSocket()->setSafeEnabled(false);
            sender->setSafeEnabled(receiver->safeEnabled());
        }
        receiver->setAudioSource(sender);
    }
}

void RoutingManager::rippleUnroute(RoutingModel *model, bool unrouteAll)
{
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const Route *route = model->routeAt(row);
        // Needed here because one known end is enough to go on, so the ends are not both tested.
        if (!route)
            continue;
        UserInterface::ReceiverSocket *receiver = RoutingRules::receiverSocketForRoute(route);
        UserInterface::SenderSocket *sender = RoutingRules::senderSocketForRoute(route);
        if (receiver && route->selectionMode() == RouteSelectionModeClass::SelectReceiver) {
            receiver->setSafeEnabled(false);
            receiver->setAudioSource(nullptr);
        } else if (sender && route->selectionMode() == RouteSelectionModeClass::SelectSender) {
            // Without unrouteAll only the planned pair is parted, and other receivers of the
            // sender stay connected.
            if (!unrouteAll) {
                if (receiver)
                    unroute(receiver, sender);
                continue;
            }
            for (UserInterface::ReceiverSocket *fed : sender->receiverSockets()) {
                if (!isProtected(fed))
                    unroute(fed, sender);
            }
        }
    }
}

bool RoutingManager::isProtected(const UserInterface::ReceiverSocket *receiver) const
{
    for (const QPointer<UserInterface::ReceiverSocket> &kept : m_protectedReceivers) {
        // The null test keeps the entry of a destroyed receiver from matching.
        if (kept && kept == receiver)
            return true;
    }
    return false;
}

void RoutingManager::unroute(UserInterface::ReceiverSocket *receiver, UserInterface::SenderSocket *sender)
{
    receiver->senderSocket()->setSafeEnabled(false);
    // The receiver's own flag is only read, never cleared here.
    if (receiver->safeEnabled())
        sender->setSafeEnabled(false);
    receiver->setAudioSource(nullptr);
}

} // namespace Orvenna::UI
