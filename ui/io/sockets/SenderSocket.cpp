/*
 * Presents one core sender socket to the interface: its identity, input settings and routings.
 * Reads and writes lock the weakly held core socket for each call, so a gone socket gives
 * fallbacks and ignores writes. Routing is seen from two sides: isRouted() asks the core, while
 * the receiver lists come from the socket store, which knows wrappers.
 */
#include "ui/io/sockets/SenderSocket.h"

#include "ui/io/sockets/ISocketStore.h"
#include "ui/io/sockets/ReceiverSocket.h"

#include "model/io/ISenderSocket.h"

namespace UserInterface {

namespace {

// The shared pointer is held until the read is done, so the socket cannot vanish midway. The type
// of the fallback sets Result, and the value read is converted to it; that is why callers write
// ushort(0) rather than 0.
template <typename Result, typename Read>
Result readCore(const std::weak_ptr<OrvennaCore::ISenderSocket> &socket, Result fallback, Read read)
{
    const auto core = socket.lock();
    return core ? Result(read(*core)) : fallback;
}

} // namespace

// The store may be null, which leaves the receiver lists empty. Neither the store nor the meter is
// owned through these pointers.
SenderSocket::SenderSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket, IMeter *meter,
                           ISocketStore *store, QObject *parent)
    : AbstractSenderSocket(parent), m_socket(std::move(socket)), m_meter(meter), m_store(store)
{}

ushort SenderSocket::number() const
{
    return readCore(m_socket, ushort(0),
                    [](const OrvennaCore::ISenderSocket &s) { return s.socketNumber(); });
}

QString SenderSocket::name() const
{
    const auto core = m_socket.lock();
    // A gone sender has an empty name, unlike ReceiverSocket::name(), which falls back to the
    // default name.
    if (!core)
        return QString();
    const int socketType = core->socketType();
    // These two types carry their own name in the core; the others are named from their socket
    // type.
    if (socketType == SocketTypeClass::Internal || socketType == SocketTypeClass::SignalGenerator)
        return core->name();
    return defaultName();
}

SocketTypeClass::SocketType SenderSocket::type() const
{
    // A gone socket reads as Internal here although its name is empty, so the type alone does not
    // show that the core socket exists.
    return readCore(m_socket, SocketTypeClass::Internal, [](const OrvennaCore::ISenderSocket &s) {
        return SocketTypeClass::SocketType(s.socketType());
    });
}

SocketModeClass::SocketMode SenderSocket::mode() const
{
    return readCore(m_socket, SocketModeClass::Mono, [](const OrvennaCore::ISenderSocket &s) {
        return SocketModeClass::SocketMode(s.mode());
    });
}

int SenderSocket::deviceType() const
{
    // Passes through the same mapping as the receivers, so the result may differ from the core's
    // number: 24 comes out as 19.
    return readCore(m_socket, 0,
                    [](const OrvennaCore::ISenderSocket &s) { return shownDeviceType(s.deviceType()); });
}

int SenderSocket::cardType() const
{
    return readCore(m_socket, 0, [](const OrvennaCore::ISenderSocket &s) { return s.cardType(); });
}

int SenderSocket::portType() const
{
    return readCore(m_socket, 0, [](const OrvennaCore::ISenderSocket &s) { return s.portType(); });
}

ushort SenderSocket::portNumber() const
{
    return readCore(m_socket, ushort(0), [](const OrvennaCore::ISenderSocket &s) { return s.portNumber(); });
}

bool SenderSocket::enabled() const
{
    return readCore(m_socket, false, [](const OrvennaCore::ISenderSocket &s) { return s.enabled(); });
}

float SenderSocket::gain() const
{
    // The fallback 0 is also a possible gain, so ask hasGainProperty() to tell whether the value
    // means anything.
    return readCore(m_socket, 0.0f, [](const OrvennaCore::ISenderSocket &s) { return s.gain(); });
}

float SenderSocket::trim() const
{
    return readCore(m_socket, 0.0f, [](const OrvennaCore::ISenderSocket &s) { return s.trim(); });
}

bool SenderSocket::phantomPower() const
{
    return readCore(m_socket, false, [](const OrvennaCore::ISenderSocket &s) { return s.phantomPower(); });
}

bool SenderSocket::pad() const
{
    return readCore(m_socket, false, [](const OrvennaCore::ISenderSocket &s) { return s.padEnabled(); });
}

int SenderSocket::frequency() const
{
    // The fallback is 0, not the 20 that AudioReceiver::frequency() gives without a source.
    return readCore(m_socket, 0, [](const OrvennaCore::ISenderSocket &s) { return s.frequency(); });
}

bool SenderSocket::socketSwitchedToMic() const
{
    return readCore(m_socket, false,
                    [](const OrvennaCore::ISenderSocket &s) { return s.socketSwitchedToMic(); });
}

int SenderSocket::socketControlMode() const
{
    return readCore(m_socket, 0, [](const OrvennaCore::ISenderSocket &s) { return s.socketControlMode(); });
}

// Like the other setters, this hands the value on as it is, with no clamping and no check that the
// socket has the property. Callers ask first, as AudioReceiver::updateInputGain() does.
void SenderSocket::setGain(float gain)
{
    if (const auto core = m_socket.lock())
        core->setGain(gain);
}

void SenderSocket::setTrim(float trim)
{
    if (const auto core = m_socket.lock())
        core->setTrim(trim);
}

void SenderSocket::setPhantomPower(bool on)
{
    if (const auto core = m_socket.lock())
        core->setPhantomPower(on);
}

void SenderSocket::setPad(bool on)
{
    if (const auto core = m_socket.lock())
        core->setPadEnabled(on);
}

// No range is enforced at this level.
void SenderSocket::setFrequency(int frequency)
{
    if (const auto core = m_socket.lock())
        core->setFrequency(frequency);
}

void SenderSocket::setSocketSwitchedToMic(bool on)
{
    if (const auto core = m_socket.lock())
        core->setSocketSwitchedToMic(on);
}

bool SenderSocket::safeEnabled() const
{
    return readCore(m_socket, false, [](const OrvennaCore::ISenderSocket &s) { return s.isSafeEnabled(); });
}

void SenderSocket::setSafeEnabled(bool safe)
{
    if (const auto core = m_socket.lock())
        core->setSafeEnabled(safe);
}

bool SenderSocket::isRouted() const
{
    const auto core = m_socket.lock();
    // Counts routings the core knows of, including receivers that have no wrapper in the store.
    return core && !core->routedReceivers().isEmpty();
}

QList<ReceiverSocket *> SenderSocket::receiverSockets() const
{
    // The store takes a non-const pointer, hence the cast in this const getter. The list is
    // fetched anew on each call, so it follows the routing but should be kept in a local when used
    // more than once.
    return m_store ? m_store->receiversRoutedTo(const_cast<SenderSocket *>(this)) : QList<ReceiverSocket *>();
}

void SenderSocket::clearAllRoutings()
{
    // Acts on the core socket directly, so receivers without a wrapper are covered too.
    if (const auto core = m_socket.lock())
        core->clearAllRoutings();
}

bool SenderSocket::hasGainProperty() const
{
    // This and the other has-property getters answer false for a gone socket, so code that asks
    // first also skips the write.
    return readCore(m_socket, false, [](const OrvennaCore::ISenderSocket &s) { return s.hasGainProperty(); });
}

bool SenderSocket::hasTrimProperty() const
{
    return readCore(m_socket, false, [](const OrvennaCore::ISenderSocket &s) { return s.hasTrimProperty(); });
}

bool SenderSocket::hasPhantomPowerProperty() const
{
    return readCore(m_socket, false,
                    [](const OrvennaCore::ISenderSocket &s) { return s.hasPhantomPowerProperty(); });
}

bool SenderSocket::hasPadProperty() const
{
    return readCore(m_socket, false, [](const OrvennaCore::ISenderSocket &s) { return s.hasPadProperty(); });
}

bool SenderSocket::hasMicLineInSwitchProperty() const
{
    return readCore(m_socket, false,
                    [](const OrvennaCore::ISenderSocket &s) { return s.hasMicLineInSwitchProperty(); });
}

bool SenderSocket::hasFrequencyProperty() const
{
    return readCore(m_socket, false,
                    [](const OrvennaCore::ISenderSocket &s) { return s.hasFrequencyProperty(); });
}

ReceiverSocket *SenderSocket::receiverSocket() const
{
    // Asking the core first avoids the store lookup when nothing is routed.
    if (!isRouted())
        return nullptr;
    const auto receivers = receiverSockets();
    // The list can still be empty, because the core may have a routing whose receiver is not in
    // the store. With several receivers the store's order decides which one is returned.
    return receivers.isEmpty() ? nullptr : receivers.first();
}

int SenderSocket::receiverSocketCount() const
{
    // Counts wrappers from the store, so it can be 0 while isRouted() is true.
    return receiverSockets().size();
}

ReceiverSocket *SenderSocket::receiverSocketAt(int index) const
{
    const auto receivers = receiverSockets();
    // The list may have shrunk since the count was read, so an index that was valid then can give
    // null now. With 2 receivers, 0 and 1 are valid, while -1 and 2 give null.
    return index >= 0 && index < receivers.size() ? receivers.at(index) : nullptr;
}

} // namespace UserInterface
