/*
 * Holds one planned route as five separate values, each with its own setter and change signal. The
 * setters are not properties, so QML can read a route but only C++ can fill it. Because the values
 * are set one by one, a listener may see a half-filled route between two calls.
 */
#pragma once

#include "ui/io/routing/RouteSelectionTypeClass.h"

#include <QObject>
#include <QPointer>

namespace UserInterface {
class AbstractSocket;
class Channel;
} // namespace UserInterface

namespace Orvenna::UI {

// One planned connection between a channel's socket and a socket the user picked.
class Route : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::Channel *channel READ channel NOTIFY channelChanged)
    Q_PROPERTY(
        UserInterface::AbstractSocket *socketSelection READ socketSelection NOTIFY socketSelectionChanged)
    Q_PROPERTY(UserInterface::AbstractSocket *channelSocket READ channelSocket NOTIFY channelSocketChanged)
    Q_PROPERTY(Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType routeType READ routeType NOTIFY
                   routeTypeChanged)
    Q_PROPERTY(Orvenna::UI::RouteSelectionModeClass::RouteSelectionMode selectionMode READ selectionMode
                   NOTIFY selectionModeChanged)

public:
    using QObject::QObject;

    // The three pointer getters may return null, either because nothing was set yet or because the
    // object has been destroyed since.
    UserInterface::Channel *channel() const;
    UserInterface::AbstractSocket *socketSelection() const;
    UserInterface::AbstractSocket *channelSocket() const;
    RouteSelectionTypeClass::RouteSelectionType routeType() const { return m_routeType; }
    RouteSelectionModeClass::RouteSelectionMode selectionMode() const { return m_selectionMode; }

    // Stores a weak pointer and takes no ownership; the caller must see to it that the channel
    // lives as long as the route is needed.
    void setChannel(UserInterface::Channel *channel);
    void setSocketSelection(UserInterface::AbstractSocket *socket);
    void setChannelSocket(UserInterface::AbstractSocket *socket);
    void setRouteType(RouteSelectionTypeClass::RouteSelectionType type);
    void setSelectionMode(RouteSelectionModeClass::RouteSelectionMode mode);

signals:
    void channelChanged();
    void socketSelectionChanged();
    void channelSocketChanged();
    void routeTypeChanged();
    void selectionModeChanged();

private:
    // Wrappers may go before the route; a gone one reads null.
    QPointer<UserInterface::Channel> m_channel;
    QPointer<UserInterface::AbstractSocket> m_socketSelection;
    QPointer<UserInterface::AbstractSocket> m_channelSocket;
    RouteSelectionTypeClass::RouteSelectionType m_routeType = RouteSelectionTypeClass::NoRoute;
    // Setting the default value again is no change: setSelectionMode(SelectSender) on a new route
    // emits nothing.
    RouteSelectionModeClass::RouteSelectionMode m_selectionMode = RouteSelectionModeClass::SelectSender;
};

} // namespace Orvenna::UI
