#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace OrvennaCore {
class IReceiverSocket;
class ISenderSocket;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Every socket of the console, in registration order. Entries whose socket is gone stay listed.
class ISocketRegistry
{
public:
    using SenderSockets = std::vector<std::weak_ptr<OrvennaCore::ISenderSocket>>;
    using ReceiverSockets = std::vector<std::weak_ptr<OrvennaCore::IReceiverSocket>>;

    virtual ~ISocketRegistry() = default;

    virtual void addReceiverSocket(std::weak_ptr<OrvennaCore::IReceiverSocket> socket) = 0;
    virtual void addSenderSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket) = 0;
    virtual const SenderSockets &senderSockets() const = 0;
    virtual const ReceiverSockets &receiverSockets() const = 0;
    // Empty for id 0 or when no sender has that socket information.
    virtual std::weak_ptr<OrvennaCore::ISenderSocket> senderSocketBySocketInfoId(quint64 id) const = 0;
    virtual std::weak_ptr<OrvennaCore::ISenderSocket> findSenderSocket(int portType, quint16 portNumber,
                                                                       int portDeviceType, int deviceType,
                                                                       quint16 deviceNumber, int cardType,
                                                                       quint16 cardNumber, int socketType,
                                                                       quint16 socketHWNumber) = 0;
};

} // namespace Orvenna::Core
