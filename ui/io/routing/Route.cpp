/*
 * Implements a plain value holder: each setter stores its value and then emits its signal, but
 * only when the value differs. Listeners thus read the new value from within the signal.
 */
#include "ui/io/routing/Route.h"

#include "ui/channels/channels/Channel.h"
#include "ui/io/sockets/AbstractSocket.h"

namespace Orvenna::UI {

UserInterface::Channel *Route::channel() const
{
    return m_channel;
}

UserInterface::AbstractSocket *Route::socketSelection() const
{
    return m_socketSelection;
}

UserInterface::AbstractSocket *Route::channelSocket() const
{
    return m_channelSocket;
}

void Route::setChannel(UserInterface::Channel *channel)
{
    // A destroyed channel already reads null here. Calling setChannel(nullptr) after that compares
    // null with null and returns, so no signal is emitted. The two socket setters behave alike.
    if (m_channel == channel)
        return;
    m_channel = channel;
    emit channelChanged();
}

void Route::setSocketSelection(UserInterface::AbstractSocket *socket)
{
    if (m_socketSelection == socket)
        return;
    m_socketSelection = socket;
    emit socketSelectionChanged();
}

void Route::setChannelSocket(UserInterface::AbstractSocket *socket)
{
    if (m_channelSocket == socket)
        return;
    m_channelSocket = socket;
    emit channelSocketChanged();
}

void Route::setRouteType(RouteSelectionTypeClass::RouteSelectionType type)
{
    if (m_routeType == type)
        return;
    m_routeType = type;
    emit routeTypeChanged();
}

void Route::setSelectionMode(RouteSelectionModeClass::RouteSelectionMode mode)
{
    if (m_selectionMode == mode)
        return;
    m_selectionMode = mode;
    emit selectionModeChanged();
}

} // namespace Orvenna::UI
