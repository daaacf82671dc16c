/*
 * Keeps weak references to the sockets it is given and finds a sender by its record id through a
 * hash built on demand. Adding a sender, a change of its number and its destruction each raise one
 * atomic counter. A lookup compares that counter with the one its thread saw last and goes to
 * currentIndex, which takes the senders mutex, only when they differ. The nine-value search uses
 * no index and reads each sender's record as it is at that moment.
 */
#include "io/sockets/SocketRegistry.h"

#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/ISocketInfo.h"

#include <algorithm>

namespace Orvenna::Core {

// An index as one thread read it: the registry and the sender changes it was built for.
struct SocketRegistry::IndexView
{
    // The 0 here matches no registry, as serials start at 1, so a thread's first lookup fetches an
    // index before it reads one.
    quint64 registry = 0;
    quint64 changes = 0;
    std::shared_ptr<const IdIndex> index;
};

namespace {

std::atomic<quint64> nextRegistrySerial{1};

template <typename Socket>
void addOnce(std::vector<std::weak_ptr<Socket>> &sockets, std::unordered_set<const void *> &addresses,
             const std::weak_ptr<Socket> &socket)
{
    // Held until the end of the function, so the address cannot be freed and reused between the
    // two checks.
    const auto live = socket.lock();
    if (!live)
        return;
    const bool seen = !addresses.insert(live.get()).second;
    // A known address may belong to a destroyed socket whose memory a new one now uses. Its old
    // entry no longer locks, no entry equals the new socket, and the new one is listed.
    const bool held = seen && std::any_of(sockets.begin(), sockets.end(),
                                          [&live](const auto &entry) { return entry.lock() == live; });
    if (!held)
        sockets.push_back(live);
}

} // namespace

SocketRegistry::SocketRegistry() : m_serial(nextRegistrySerial++) {}

void SocketRegistry::addReceiverSocket(std::weak_ptr<OrvennaCore::IReceiverSocket> socket)
{
    std::lock_guard<std::mutex> locker(m_receiversLock);
    addOnce(m_receivers, m_receiverAddresses, socket);
}

void SocketRegistry::addSenderSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket)
{
    const auto live = socket.lock();
    if (!live)
        return;
    {
        std::lock_guard<std::mutex> locker(m_sendersLock);
        const std::size_t before = m_senders.size();
        addOnce(m_senders, m_senderAddresses, socket);
        // An unchanged size means the sender was listed before; returning here keeps it from being
        // connected twice.
        if (m_senders.size() == before)
            return;
    }
    const auto changed = [this] { ++m_senderChanges; };
    // Direct connections raise the counter inside the sender's own emit, in whichever thread that
    // runs, without waiting for an event loop.
    QObject::connect(live.get(), &OrvennaCore::ISenderSocket::socketNumberChanged, &m_senderWatch, changed,
                     Qt::DirectConnection);
    QObject::connect(live.get(), &QObject::destroyed, &m_senderWatch, changed, Qt::DirectConnection);
    // Counted after connecting, so a change made just before the connections existed is covered by
    // this step too.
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

SocketRegistry::IndexView SocketRegistry::currentIndex() const
{
    std::lock_guard<std::mutex> locker(m_sendersLock);
    // Read before the senders are visited: a change during the build leaves the stored count
    // behind the counter, and the next lookup builds again.
    const quint64 changes = m_senderChanges.load();
    if (changes != m_indexedChanges) {
        auto index = std::make_shared<IdIndex>();
        for (const auto &entry : m_senders) {
            const auto sender = entry.lock();
            // Id 0 is left out, as the lookup answers it with nothing. When two senders share an
            // id, the later one in the list replaces the earlier.
            if (sender && sender->socketInfoId() != 0)
                index->insert(sender->socketInfoId(), sender);
        }
        m_idIndex = std::move(index);
        m_indexedChanges = changes;
    }
    return {m_serial, m_indexedChanges, m_idIndex};
}

std::weak_ptr<OrvennaCore::ISenderSocket> SocketRegistry::senderSocketBySocketInfoId(quint64 id) const
{
    if (id == 0)
        return {};
    // While no sender came, went or took another record, this thread's index answers as it stands.
    thread_local IndexView view;
    // The view is one per thread, not one per registry, so the serial is compared as well as the
    // count.
    if (view.registry != m_serial || view.changes != m_senderChanges.load())
        view = currentIndex();
    return view.index->value(id);
}

std::weak_ptr<OrvennaCore::ISenderSocket> SocketRegistry::findSenderSocket(int portType, quint16 portNumber,
                                                                           int portDeviceType, int deviceType,
                                                                           quint16 deviceNumber, int cardType,
                                                                           quint16 cardNumber, int socketType,
                                                                           quint16 socketHWNumber)
{
    // Takes the first match in order of adding; senders that are gone or have no record are passed
    // over.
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
