/*
 * Creates the wrappers through which QML sees core sockets and hands out the same wrapper again
 * for the same live core object. A create call locks the core pointer, looks its address up in a
 * map, and otherwise builds the wrapper, connects the core signals to it and remembers it. Each
 * receiver also gets a sender proxy and is registered with the store. Entries go away when their
 * wrapper is destroyed.
 */
#include "ui/io/sockets/SocketFactory.h"

#include "ui/io/sockets/ISocketStore.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocketProxy.h"

#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/Meter.h"

#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

namespace UserInterface {

SocketFactory::SocketFactory(IMeterFactory *meters, ISocketStore *store, QObject *parent)
    : QObject(parent), m_meters(meters), m_store(store)
{}

template <typename Core, typename Wrapper>
Wrapper *SocketFactory::cached(const std::map<const void *, Entry<Core, Wrapper>> &map,
                               const std::shared_ptr<Core> &core)
{
    // The address alone proves nothing. If socket A dies and B is allocated at its address, the
    // lookup finds A's entry, but its weak pointer locks to null, which differs from B, so the
    // caller builds a new wrapper.
    const auto found = map.find(core.get());
    if (found == map.end() || found->second.core.lock() != core)
        return nullptr;
    return found->second.wrapper;
}

template <typename Core, typename Wrapper>
void SocketFactory::remember(std::map<const void *, Entry<Core, Wrapper>> &map,
                             const std::shared_ptr<Core> &core, Wrapper *wrapper)
{
    const void *key = core.get();
    // Assignment replaces a stale entry left at the same address.
    map[key] = Entry<Core, Wrapper>{core, wrapper};
    // The map is a member captured by reference; with the factory as context, the connection ends
    // along with it. The wrapper is already in its QObject destructor here, so its pointer may be
    // compared but not used.
    connect(wrapper, &QObject::destroyed, this, [&map, key, wrapper] {
        const auto found = map.find(key);
        // An old wrapper can die after its key was taken over. If W2 has replaced W1 under this
        // key, the end of W1 must leave W2's entry in place.
        if (found != map.end() && found->second.wrapper == wrapper)
            map.erase(found);
    });
}

SenderSocket *SocketFactory::createSenderSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket,
                                                QObject *parent)
{
    // Holding the shared pointer keeps the core socket alive until the wrapper is wired and
    // remembered.
    const auto core = socket.lock();
    if (!core)
        return nullptr;
    // On a hit the parent argument is ignored: the wrapper stays with the parent of the first call
    // and dies with that one.
    if (SenderSocket *existing = cached(m_senders, core))
        return existing;
    auto *wrapper = new SenderSocket(socket, m_meters->createMeter(core->meter(), parent), m_store, parent);
    using Core = OrvennaCore::ISenderSocket;
    auto *c = core.get();
    // Signal-to-signal connections: the wrapper only passes the notice on. Qt removes them when
    // either side is destroyed.
    connect(c, &Core::nameChanged, wrapper, &AbstractSocket::nameChanged);
    connect(c, &Core::enabledChanged, wrapper, &AbstractSenderSocket::enabledChanged);
    connect(c, &Core::modeChanged, wrapper, &AbstractSocket::modeChanged);
    connect(c, &Core::gainChanged, wrapper, &AbstractSenderSocket::gainChanged);
    connect(c, &Core::phantomPowerChanged, wrapper, &AbstractSenderSocket::phantomPowerChanged);
    connect(c, &Core::trimChanged, wrapper, &AbstractSenderSocket::trimChanged);
    connect(c, &Core::padEnabledChanged, wrapper, &AbstractSenderSocket::padEnabledChanged);
    connect(c, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper,
            &AbstractSenderSocket::safeEnabledChanged);
    connect(c, &Core::routesChanged, wrapper, &AbstractSenderSocket::socketRoutesChanged);
    connect(c, &Core::socketSwitchedToMicChanged, wrapper, &AbstractSenderSocket::socketSwitchedToMicChanged);
    connect(c, &Core::hasPropertyChanged, wrapper, &AbstractSenderSocket::hasPropertyChanged);
    connect(c, &Core::socketControlModeChanged, wrapper, &AbstractSenderSocket::socketControlModeChanged);
    connect(c, &Core::frequencyChanged, wrapper, &AbstractSenderSocket::frequencyChanged);
    // Comes last, so the map only ever holds a fully connected wrapper.
    remember(m_senders, core, wrapper);
    return wrapper;
}

ReceiverSocket *SocketFactory::createReceiverSocket(std::weak_ptr<OrvennaCore::IReceiverSocket> socket,
                                                    QObject *parent)
{
    const auto core = socket.lock();
    if (!core)
        return nullptr;
    if (ReceiverSocket *existing = cached(m_receivers, core))
        return existing;
    // Each receiver has a proxy of its own, since two receivers can be fed by different senders.
    auto *proxy = new SenderSocketProxy(m_store, parent);
    auto *meter = m_meters->createMeter(core->meter(), parent);
    auto *wrapper = new ReceiverSocket(socket, meter, proxy, parent);
    using Core = OrvennaCore::IReceiverSocket;
    auto *c = core.get();
    // One core routing signal drives two wrapper signals, because both the source and the routed
    // state depend on it.
    connect(c, &Core::socketRoutingChanged, wrapper, &ReceiverSocket::audioSourceChanged);
    connect(c, &Core::socketRoutingChanged, wrapper, &ReceiverSocket::isRoutedChanged);
    connect(c, &Core::nameChanged, wrapper, &AbstractSocket::nameChanged);
    connect(c, &Core::enabledChanged, wrapper, &ReceiverSocket::enabledChanged);
    connect(c, &Core::modeChanged, wrapper, &AbstractSocket::modeChanged);
    connect(c, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &ReceiverSocket::safeEnabledChanged);
    // Done after the connections are made, as registering may announce the wrapper to listeners
    // straight away.
    m_store->registerSocket(wrapper);
    remember(m_receivers, core, wrapper);
    return wrapper;
}

ReceiverSocket *SocketFactory::emptyReceiverSocket(QObject *parent)
{
    // The shared placeholder is built on first use, and again if its parent has destroyed it,
    // since the QPointer is then null. The parent matters only in a call that builds. It is
    // neither registered nor put in the map, so the store does not list it through this factory.
    if (!m_emptyReceiver) {
        auto *proxy = new SenderSocketProxy(m_store, parent);
        auto *meter = m_meters->createMeter({}, parent);
        m_emptyReceiver = new ReceiverSocket({}, meter, proxy, parent);
    }
    return m_emptyReceiver;
}

} // namespace UserInterface
