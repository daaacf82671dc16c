/*
 * Lets one sender wrapper change its core sender while it is in use. setSocket moves the signal
 * connections, the core pointer and the meter over to the new target, then emits the property
 * signals so that bindings read again. The stored connection handles belong to the current target
 * and are dropped before each switch and on destruction.
 */
#include "ui/io/sockets/SenderSocketProxy.h"

#include "ui/channels/meters/Meter.h"

#include "model/io/ISenderSocket.h"

namespace UserInterface {

// The base receives a null meter because the real one takes this object as its parent and so is
// created after it.
SenderSocketProxy::SenderSocketProxy(ISocketStore *store, QObject *parent)
    : SenderSocket({}, nullptr, store, parent), m_ownMeter(new Meter({}, this))
{
    setMeterWrapper(m_ownMeter);
}

SenderSocketProxy::~SenderSocketProxy()
{
    // Runs before the base destructors, so core signals are no longer forwarded once the proxy is
    // being taken apart.
    dropConnections();
}

void SenderSocketProxy::setSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket)
{
    const auto target = socket.lock();
    // Two null pointers are equal as well, so clearing an empty proxy emits nothing.
    if (target == this->socket().lock())
        return;
    // Without this the old sender would go on triggering updates for the new one.
    dropConnections();
    setCoreSocket(target);
    // An unrouted proxy shows no level rather than the old sender's.
    m_ownMeter->setMeter(target ? target->meter() : std::weak_ptr<OrvennaCore::IMeter>());
    if (target) {
        using Core = OrvennaCore::ISenderSocket;
        // The locked target keeps the core object alive while the connections are made.
        auto *core = target.get();
        m_connections
            << connect(core, &Core::nameChanged, this, &AbstractSocket::nameChanged)
            << connect(core, &Core::enabledChanged, this, &AbstractSenderSocket::enabledChanged)
            << connect(core, &Core::modeChanged, this, &AbstractSocket::modeChanged)
            << connect(core, &Core::socketControlModeChanged, this,
                       &AbstractSenderSocket::socketControlModeChanged)
            << connect(core, &Core::gainChanged, this, &AbstractSenderSocket::gainChanged)
            << connect(core, &Core::phantomPowerChanged, this, &AbstractSenderSocket::phantomPowerChanged)
            << connect(core, &Core::trimChanged, this, &AbstractSenderSocket::trimChanged)
            << connect(core, &Core::padEnabledChanged, this, &AbstractSenderSocket::padEnabledChanged)
            << connect(core, &Core::socketSwitchedToMicChanged, this,
                       &AbstractSenderSocket::socketSwitchedToMicChanged)
            << connect(core, &Core::frequencyChanged, this, &AbstractSenderSocket::frequencyChanged)
            << connect(core, &OrvennaCore::CoreObject::safeEnabledChanged, this,
                       &AbstractSenderSocket::safeEnabledChanged)
            << connect(core, &Core::hasPropertyChanged, this, &AbstractSenderSocket::hasPropertyChanged)
            << connect(core, &Core::routesChanged, this, &AbstractSenderSocket::socketRoutesChanged);
    }
    // Emitted for a null target too, so bindings leave the old sender's values. Of these 17
    // signals, 13 are also forwarded from the core; type, device type, port type and port number
    // are announced only here. The pointer and meter are already switched, so a handler that reads
    // back sees the new sender.
    emit nameChanged();
    emit enabledChanged();
    emit modeChanged();
    emit socketControlModeChanged();
    emit gainChanged();
    emit phantomPowerChanged();
    emit trimChanged();
    emit padEnabledChanged();
    emit socketSwitchedToMicChanged();
    emit frequencyChanged();
    emit typeChanged();
    emit hasPropertyChanged();
    emit safeEnabledChanged();
    emit deviceTypeChanged();
    emit portTypeChanged();
    emit portNumberChanged();
    emit socketRoutesChanged();
}

void SenderSocketProxy::dropConnections()
{
    // Disconnecting by handle leaves other connections to the same core sender alone. A handle
    // whose sender has been destroyed does no harm.
    for (const auto &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

} // namespace UserInterface
