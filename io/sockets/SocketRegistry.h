#pragma once

#include "model/io/ISocketRegistry.h"

#include <QHash>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace Orvenna::Core {

// Every socket the factories made; senders are found by their socket-information id through an
// index, rebuilt by the first lookup after a sender was added, destroyed or given another record.
// A built index never changes: each thread keeps the one it read last and looks up without a lock
// until a sender changes.
class SocketRegistry : public ISocketRegistry
{
public:
    SocketRegistry();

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
    using IdIndex = QHash<quint64, std::weak_ptr<OrvennaCore::ISenderSocket>>;
    struct IndexView;

    // The index for the sender changes counted so far, rebuilt first when they outdate it.
    IndexView currentIndex() const;

    // Taken only to add and to rebuild the index: lookups go without it.
    mutable std::mutex m_sendersLock;
    std::mutex m_receiversLock;
    SenderSockets m_senders;
    ReceiverSockets m_receivers;
    // Every address added so far: one not in it is not listed, so adding it needs no pass over
    // the list. An address a destroyed socket left may come again; only then is the list read.
    std::unordered_set<const void *> m_senderAddresses;
    std::unordered_set<const void *> m_receiverAddresses;
    // Tells this registry's index from that of one made later at the same address.
    const quint64 m_serial;
    mutable std::shared_ptr<const IdIndex> m_idIndex;
    // Owns the connections that count sender changes; they end with the registry.
    QObject m_senderWatch;
    std::atomic<quint64> m_senderChanges{1};
    mutable quint64 m_indexedChanges = 0;
};

} // namespace Orvenna::Core
