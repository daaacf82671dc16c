/*
 * Turns planned routes into connections between sockets, or takes such connections apart. The
 * ripple calls walk the model they are given and keep no reference to it. The auto-routing switch
 * is stored and announced, but the ripple calls do not depend on it.
 */
#pragma once

#include "ui/io/routing/RouteSelectionTypeClass.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace UserInterface {
class Channel;
class ReceiverSocket;
class SenderSocket;
} // namespace UserInterface

namespace Orvenna::UI {

class RoutingModel;

// Carries out a list of planned routes, moving the recall-safe flags with them ("routingManager").
class RoutingManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool autoRoutingEnabled READ autoRoutingEnabled WRITE setAutoRoutingEnabled NOTIFY
                   autoRoutingEnabledChanged)

public:
    // Unrouting all never disconnects the protected receivers (the solo channels' alternative sources).
    RoutingManager(const QList<UserInterface::ReceiverSocket *> &protectedReceivers,
                   QObject *parent = nullptr);

    bool autoRoutingEnabled() const { return m_autoRoutingEnabled; }
    void setAutoRoutingEnabled(bool enabled);

    Q_INVOKABLE QList<QObject *>
    channelSocketsForRouteSelectionType(UserInterface::Channel *channel,
                                        Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType type,
                                        int device_type) const;
    Q_INVOKABLE void rippleRoute(Orvenna::UI::RoutingModel *model);
    // unrouteAll matters only for rows in SelectSender mode, where it widens the cut from the
    // planned receiver to the receivers the sender feeds.
    Q_INVOKABLE void rippleUnroute(Orvenna::UI::RoutingModel *model, bool unrouteAll);

signals:
    void autoRoutingEnabledChanged();

private:
    bool isProtected(const UserInterface::ReceiverSocket *receiver) const;
    static void unroute(UserInterface::ReceiverSocket *receiver, UserInterface::SenderSocket *sender);

    // Not owned: a QPointer turns null when its receiver is destroyed.
    QList<QPointer<UserInterface::ReceiverSocket>> m_protectedReceivers;
    bool m_autoRoutingEnabled = false;
};

} // namespace Orvenna::UI
