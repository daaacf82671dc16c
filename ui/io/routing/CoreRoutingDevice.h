#pragma once

#include "IRoutingDevice.h"

#include <QObject>

#include <memory>
#include <vector>

namespace OrvennaCore {
class IIODevice;
}

namespace UserInterface {
class ISocketFactory;
class ReceiverSocketModel;
class SenderSocketModel;
} // namespace UserInterface

namespace Orvenna::UI {

// An I/O device of the core for routing: per card the socket models over the wrappers of its sockets,
// made once from the cards the device has now.
class CoreRoutingDevice : public QObject, public IRoutingDevice
{
    Q_OBJECT
    Q_INTERFACES(Orvenna::UI::IRoutingDevice)

public:
    CoreRoutingDevice(std::weak_ptr<OrvennaCore::IIODevice> device, UserInterface::ISocketFactory *sockets,
                      QObject *parent = nullptr);

    int routingDeviceType() const override;
    QList<UserInterface::AbstractSocket *>
    shownSockets(RouteSelectionModeClass::RouteSelectionMode mode) const override;
    UserInterface::SenderSocket *
    findSenderForReceiverSocket(UserInterface::ReceiverSocket *socket) const override;
    UserInterface::ReceiverSocket *
    findReceiverForSenderSocket(UserInterface::SenderSocket *socket) const override;

private:
    struct CardSockets
    {
        QList<UserInterface::ReceiverSocket *> receivers;
        QList<UserInterface::SenderSocket *> senders;
        UserInterface::ReceiverSocketModel *receiverModel;
        UserInterface::SenderSocketModel *senderModel;
    };

    const std::weak_ptr<OrvennaCore::IIODevice> m_device;
    std::vector<CardSockets> m_cards;
};

} // namespace Orvenna::UI
