#pragma once

#include "RouteSelectionTypeClass.h"

#include <QList>
#include <QObject>

namespace UserInterface {
class AbstractSocket;
class ReceiverSocket;
class SenderSocket;
} // namespace UserInterface

namespace Orvenna::UI {

// What ripple routing asks of the I/O device the user taps sockets on.
class IRoutingDevice
{
public:
    virtual ~IRoutingDevice() = default;

    // The device type as views see it (24, the MADI stage rack, as 19).
    virtual int routingDeviceType() const = 0;
    // The sockets its card models show, card after card in card order: the receivers when the user picks
    // receivers, else the senders.
    virtual QList<UserInterface::AbstractSocket *>
    shownSockets(RouteSelectionModeClass::RouteSelectionMode mode) const = 0;
    // On the card holding the socket, the first socket of the other direction with its number and mode.
    virtual UserInterface::SenderSocket *
    findSenderForReceiverSocket(UserInterface::ReceiverSocket *socket) const = 0;
    virtual UserInterface::ReceiverSocket *
    findReceiverForSenderSocket(UserInterface::SenderSocket *socket) const = 0;
};

} // namespace Orvenna::UI

Q_DECLARE_INTERFACE(Orvenna::UI::IRoutingDevice, "Orvenna.UI.IRoutingDevice")
