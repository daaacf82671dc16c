#pragma once

#include "model/ISocketRegistry.h"

#include <QHash>
#include <QObject>
#include <QReadWriteLock>

#include <atomic>

namespace Orvenna::Core {

// Every socket the factories made; senders are found by their socket-information id through an
// index, rebuilt by the first lookup after a sender was added, destroyed or given another record.
class SocketRegistry : public ISocketRegistry
{
public:
    void addReceiverSocket(std::weak_ptr<OrvennaCore::IReceiverSocket> socket) override;
    void addSenderSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket) override;
    const SenderSockets &senderSockets() const override;
    const ReceiverSockets &receiverSockets() const override;
    std::weak_ptr<OrvennaCore::ISenderSocket> senderSocketBySocketInfoId(quint64 id) const override;
    std::weak_ptr<OrvennaCore::ISenderSocket> findSenderSocket(int portType, quint16 portNumber,
                                                               int portDeviceType, int deviceType,
                                                               quint16 deviceNumber, int cardType,
                                                               quint16 cardNumber, int socketType,
                                                               quint16 socketHWNumber) override;

private:
    std::shared_ptr<OrvennaCore::ISenderSocket> indexed(quint64 id) const;

    mutable QReadWriteLock m_sendersLock;
    QReadWriteLock m_receiversLock;
    SenderSockets m_senders;
    ReceiverSockets m_receivers;
    mutable QHash<quint64, std::weak_ptr<OrvennaCore::ISenderSocket>> m_idIndex;
    // Owns the connections that count sender changes; they end with the registry.
    QObject m_senderWatch;
    std::atomic<quint64> m_senderChanges{1};
    mutable quint64 m_indexedChanges = 0;
};

} // namespace Orvenna::Core
