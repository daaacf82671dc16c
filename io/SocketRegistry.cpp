/*
 * Keeps weak references to the sockets and answers sender lookups by record id or by hardware
 * position, so being registered keeps no socket alive. Adding a sender also connects its
 * number-change and destroyed signals to an atomic change counter. The id lookup compares that
 * counter with the value its index was built at and rebuilds the index when they differ. The
 * sender list and the index share one lock; adding receivers uses another.
 */
#include "SocketRegistry.h"

#include "model/IReceiverSocket.h"
#include "model/ISenderSocket.h"
#include "model/ISocketInfo.h"

#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace Orvenna::Core {

namespace {

template <typename Socket>
void addOnce(std::vector<std::weak_ptr<Socket>> &sockets, const std::weak_ptr<Socket> &socket)
{
    // Entries are compared by the object they lock to, so a second weak pointer to the same socket
    // is a duplicate. An expired entry locks to null and cannot equal the live one.
    const auto live = socket.lock();
    if (!live)
        return;
    const bool held = std::any_of(sockets.begin(), sockets.end(),
                                  [&live](const auto &entry) { return entry.lock() == live; });
    if (!held)
        sockets.push_back(live);
}

} // namespace

void SocketRegistry::addReceiverSocket(std::weak_ptr<OrvennaCore::IReceiverSocket> socket)
{
    QWriteLocker locker(&m_receiversLock);
    addOnce(m_receivers, socket);
}

void SocketRegistry::addSenderSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket)
{
    const auto live = socket.lock();
    if (!live)
        return;
    {
        QWriteLocker locker(&m_sendersLock);
        // An unchanged size means addOnce found a duplicate; returning here keeps each sender
        // connected once.
        const std::size_t before = m_senders.size();
        addOnce(m_senders, socket);
        if (m_senders.size() == before)
            return;
    }
    const auto changed = [this] { ++m_senderChanges; };
    // A direct connection counts in the emitting thread, before the emit returns, so the next
    // lookup already sees the index as stale.
    QObject::connect(live.get(), &OrvennaCore::ISenderSocket::socketNumberChanged, &m_senderWatch, changed,
                     Qt::DirectConnection);
    QObject::connect(live.get(), &QObject::destroyed, &m_senderWatch, changed, Qt::DirectConnection);
    // Counting after connecting also covers a number change that came before the connections
    // existed.
    ++m_senderChanges;
}

const ISocketRegistry::SenderSockets &SocketRegistry::senderSockets() const
{
    return m_senders;
}

const ISocketRegistry::ReceiverSockets &SocketRegistry::receiverSockets() const
{
    return m_receivers;
}

std::shared_ptr<OrvennaCore::ISenderSocket> SocketRegistry::indexed(quint64 id) const
{
    const auto it = m_idIndex.constFind(id);
    if (it == m_idIndex.constEnd())
        return nullptr;
    // The caller holds the senders lock. An indexed sender may have expired or taken another id
    // since the rebuild, so both are checked again.
    auto sender = it->lock();
    return sender && sender->socketInfoId() == id ? sender : nullptr;
}

std::weak_ptr<OrvennaCore::ISenderSocket> SocketRegistry::senderSocketBySocketInfoId(quint64 id) const
{
    if (id == 0)
        return {};
    {
        // While no sender came, went or took another record, the index answers as it stands.
        QReadLocker locker(&m_sendersLock);
        // The counter starts at 1 and the indexed value at 0, so the first lookup rebuilds.
        if (m_senderChanges.load() == m_indexedChanges)
            return m_idIndex.value(id);
    }
    QWriteLocker locker(&m_sendersLock);
    // Compared again because another thread may have rebuilt between the two locks. The count is
    // read before the walk, so a change during it leaves the index stale for the next lookup.
    const quint64 changes = m_senderChanges.load();
    if (changes != m_indexedChanges) {
        m_indexedChanges = changes;
        m_idIndex.clear();
        for (const auto &entry : m_senders) {
            const auto sender = entry.lock();
            // Should two senders share an id, the later one in the list replaces the earlier.
            if (sender && sender->socketInfoId() != 0)
                m_idIndex.insert(sender->socketInfoId(), sender);
        }
    }
    return indexed(id);
}

std::weak_ptr<OrvennaCore::ISenderSocket> SocketRegistry::findSenderSocket(int portType, quint16 portNumber,
                                                                           int portDeviceType, int deviceType,
                                                                           quint16 deviceNumber, int cardType,
                                                                           quint16 cardNumber, int socketType,
                                                                           quint16 socketHWNumber)
{
    // Linear search in order of registration: the first sender whose record agrees in all nine
    // values wins.
    for (const auto &entry : m_senders) {
        const auto sender = entry.lock();
        const auto info = sender ? sender->socketInfo().lock() : nullptr;
        if (info && info->socketType() == socketType && info->socketHWNumber() == socketHWNumber &&
            info->portType() == portType && info->portNumber() == portNumber &&
            info->portDeviceType() == portDeviceType && info->deviceType() == deviceType &&
            info->deviceNumber() == deviceNumber && info->cardType() == cardType &&
            info->cardNumber() == cardNumber)
            return sender;
    }
    return {};
}

} // namespace Orvenna::Core
