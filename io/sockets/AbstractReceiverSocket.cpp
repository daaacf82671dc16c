/*
 * Implements the receiving end of a signal route: the sender that feeds it, its trim and mode, and
 * whether it is enabled. Clearing and copying a route both go through routeTo, which stores the
 * new sender and then tells the route controller and listeners. Sender and socket info are held
 * weakly, so each use locks them and must cope with null. Disabling keeps the route and just
 * announces it as removed, so that enabling can bring it back.
 */
#include "io/sockets/AbstractReceiverSocket.h"

#include "io/sockets/SocketRoute.h"
#include "io/sockets/SocketValues.h"

#include "io/common/IAudioSocketController.h"
#include "io/common/ISocketRouteController.h"
#include "model/io/HardwareSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/ISocketInfo.h"

#include <algorithm>
#include <cmath>

namespace OrvennaCore {

namespace {

constexpr int HeadphoneOutput = 4;
constexpr int FullScope = 3;

} // namespace

// The current mode starts at the default; setMode later changes just the current one.
AbstractReceiverSocket::AbstractReceiverSocket(
    IConsoleState *consoleState, std::shared_ptr<Orvenna::IAudioSocketController> controller,
    std::shared_ptr<Orvenna::Core::ISocketRouteController> routeController, QString address, quint16 number,
    std::shared_ptr<IMeter> meter, int mode, int dataScope)
    : IWrexaReceiverSocket(consoleState, dataScope), m_controller(std::move(controller)),
      m_routeController(std::move(routeController)), m_number(number), m_address(std::move(address)),
      m_meter(std::move(meter)), m_defaultMode(mode), m_mode(mode)
{}

AbstractReceiverSocket::~AbstractReceiverSocket() = default;

std::shared_ptr<Orvenna::Core::ISocketInfo> AbstractReceiverSocket::lockedSocketInfo() const
{
    return m_socketInfo.lock();
}

int AbstractReceiverSocket::dataScope() const
{
    if (socketType() == HeadphoneOutput)
        return 0;
    const int own = IWrexaReceiverSocket::dataScope();
    const auto sender = m_routedSender.lock();
    // With an own scope of 3, a sender of scope 1 gives 2, while a sender of scope 3, or none,
    // leaves 3. Other own scopes are returned unchanged.
    if (own == FullScope && sender && sender->dataScope() != FullScope)
        return 2;
    return own;
}

QString AbstractReceiverSocket::address() const
{
    return m_address;
}

quint64 AbstractReceiverSocket::socketInfoId() const
{
    // Kept as a copy, so the id survives when the info object expires, while the type and port
    // number below then fall back to 0.
    return m_socketInfoId;
}

int AbstractReceiverSocket::socketType() const
{
    const auto info = lockedSocketInfo();
    return info ? info->socketType() : 0;
}

quint16 AbstractReceiverSocket::socketNumber() const
{
    const auto info = lockedSocketInfo();
    // Without info, the number given at construction stands in.
    return info ? info->socketNumber() : m_number;
}

quint16 AbstractReceiverSocket::portNumber() const
{
    const auto info = lockedSocketInfo();
    return info ? info->portNumber() : 0;
}

int AbstractReceiverSocket::deviceType() const
{
    const auto info = lockedSocketInfo();
    return info ? info->deviceType() : 0;
}

int AbstractReceiverSocket::cardType() const
{
    const auto info = lockedSocketInfo();
    return info ? info->cardType() : 0;
}

int AbstractReceiverSocket::portType() const
{
    const auto info = lockedSocketInfo();
    return info ? info->portType() : 0;
}

int AbstractReceiverSocket::socketControlMode() const
{
    return 0;
}

int AbstractReceiverSocket::messageKind() const
{
    return 9;
}

uchar AbstractReceiverSocket::messageSubIndex() const
{
    return 0;
}

quint16 AbstractReceiverSocket::messageIndex() const
{
    return quint16(hardwareNumber());
}

int AbstractReceiverSocket::defaultMode() const
{
    return m_defaultMode;
}

bool AbstractReceiverSocket::enabled() const
{
    return m_enabled;
}

void AbstractReceiverSocket::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Must be set before reannounceRouting, which reads it to decide whether the sender is
    // announced as added or removed.
    m_enabled = enabled;
    emit enabledChanged();
    reannounceRouting();
}

int AbstractReceiverSocket::mode() const
{
    return m_mode;
}

void AbstractReceiverSocket::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

float AbstractReceiverSocket::trim() const
{
    return m_trim;
}

void AbstractReceiverSocket::setTrim(float trim)
{
    using Limits = Orvenna::Core::Limits::ReceiverSocket::Trim;
    // A NaN would slip through the clamping below, since every comparison with it is false.
    if (std::isnan(trim))
        return;
    trim = std::min(trim, Limits::maximum);
    if (trim <= Limits::minimum)
        trim = Limits::minimum;
    // An unchanged trim normally stops here, but goes on while the console applies its initial
    // defaults, so that the value is still sent out.
    if (!Orvenna::Core::valuesDiffer(trim, m_trim) && !consoleApplyingInitialDefaults())
        return;
    // Only a headphone output stores the trim and sends it to the hardware. Other sockets keep
    // m_trim as it is, and the signal below reports that kept value.
    if (socketType() == HeadphoneOutput) {
        m_trim = trim;
        if (forwardsToHardware() && m_controller)
            m_controller->setSocketTrim(quint16(hardwareNumber()), socketType(), trim);
    }
    emit trimChanged(m_trim);
}

void AbstractReceiverSocket::routeTo(std::weak_ptr<ISenderSocket> sender)
{
    const auto next = sender.lock();
    // Held strongly until the method ends, so the old sender can still be passed to the
    // announcement after m_routedSender is reset.
    const auto previous = m_routedSender.lock();
    // Two nulls are equal too, so unrouting stops here if there is no sender or it has expired.
    if (next == previous)
        return;
    // An excluded sender is refused without a signal and the present route stays. Expired entries
    // lock to null and so never match.
    if (next && std::any_of(m_excludedSenders.begin(), m_excludedSenders.end(),
                            [&next](const auto &excluded) { return excluded.lock() == next; }))
        return;
    m_route.reset();
    m_routedSender.reset();
    quint64 nextId = 0;
    if (next) {
        m_routedSender = next;
        nextId = next->socketInfoId();
        // weak_from_this needs this socket to be owned by a shared_ptr; otherwise the route would
        // get an empty receiver.
        m_route = std::make_shared<Orvenna::Core::SocketRoute>(next, weak_from_this());
        next->addRoute(m_route);
    }
    setRoutedSocketId(nextId);
    // While disabled, the new route is stored but announced as null to null. If A is routed now,
    // enabling the socket later announces null to A, provided A is enabled.
    if (m_enabled)
        announceRouting(previous.get(), next.get());
    else
        announceRouting(nullptr, nullptr);
    // These values belong to the routed sender, so a change of sender can change them all.
    emit routedSocketGainChanged();
    emit routedSocketPadEnabledChanged();
    emit routedSocketPhantomPowerChanged();
    emit routedSocketFrequencyChanged();
    emit routedSocketHasPropertyChanged();
}

void AbstractReceiverSocket::announceRouting(ISenderSocket *previous, ISenderSocket *current)
{
    if (m_routeController) {
        // The controller hears of the old sender's removal before it hears of the new one.
        m_routeController->socketUnrouted(this, previous);
        m_routeController->socketRouted(this, current);
    }
    emit socketRoutingChanged(previous, current);
}

void AbstractReceiverSocket::reannounceRouting()
{
    const auto sender = m_routedSender.lock();
    if (!sender)
        return;
    // Both ends must be enabled for the route to be announced as present.
    if (m_enabled && sender->enabled())
        announceRouting(nullptr, sender.get());
    else
        announceRouting(sender.get(), nullptr);
}

std::weak_ptr<IMeter> AbstractReceiverSocket::meter() const
{
    return m_meter;
}

void AbstractReceiverSocket::clearRoute()
{
    if (m_routedSocketId == 0)
        return;
    routeTo({});
    // When the sender has already expired, routeTo returns early and would leave the old id
    // behind; this resets it. After an ordinary unroute the id is already 0.
    setRoutedSocketId(0);
}

bool AbstractReceiverSocket::matchesHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) const
{
    const auto hardware = socket.lock();
    return hardware && hardware->socketType() == socketType() &&
           hardware->hardwareNumber() == hardwareNumber();
}

void AbstractReceiverSocket::setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket>) {}

std::weak_ptr<Orvenna::Core::ISocketInfo> AbstractReceiverSocket::socketInfo() const
{
    return m_socketInfo;
}

void AbstractReceiverSocket::setSocketInfo(std::weak_ptr<Orvenna::Core::ISocketInfo> info)
{
    const auto given = info.lock();
    const bool same = given == m_socketInfo.lock();
    m_socketInfo = info;
    m_socketInfoId = given ? given->id() : 0;
    if (!same)
        return;
    emit trimChanged(m_trim);
    emit socketNumberChanged();
    emit nameChanged();
    emit socketTypeChanged();
}

quint64 AbstractReceiverSocket::routedSocketId() const
{
    return m_routedSocketId;
}

void AbstractReceiverSocket::setRoutedSocketId(quint64 id)
{
    // A repeated id is signalled just while initial defaults are being applied.
    if (id == m_routedSocketId && !consoleApplyingInitialDefaults())
        return;
    m_routedSocketId = id;
    emit routedSocketIdChanged();
}

bool AbstractReceiverSocket::decideInScope(const std::function<bool()> &check) const
{
    // An empty check counts as a yes; calling it would throw.
    return !check || check();
}

void AbstractReceiverSocket::addChannelSender(std::weak_ptr<ISenderSocket> sender)
{
    // Affects later routeTo calls; an existing route to this sender is not removed.
    m_excludedSenders.push_back(std::move(sender));
}

void AbstractReceiverSocket::copyFrom(const Orvenna::Core::ICopyableReceiverSocket *other,
                                      const Orvenna::Core::CopyFlagGroup2 &flags)
{
    // The cast brings both pointers to the same base type, so that copying a socket onto itself is
    // recognised.
    if (!other || other == static_cast<const Orvenna::Core::ICopyableReceiverSocket *>(this) || !m_enabled)
        return;
    if (flags.at(0))
        routeTo(other->routedSocket());
    if (flags.at(1)) {
        // Read after the route step, so with both flags set the properties go to the sender routed
        // by then, not the former one.
        const auto sender = m_routedSender.lock();
        const auto *properties = other->routedSocketProperties();
        if (sender && properties)
            sender->copyProperties(properties);
    }
}

std::weak_ptr<ISenderSocket> AbstractReceiverSocket::routedSocket() const
{
    return m_routedSender;
}

const Orvenna::Core::ICopyableSenderSocketProperties *AbstractReceiverSocket::routedSocketProperties() const
{
    return m_routedSender.lock().get();
}

void AbstractReceiverSocket::setSocketControlMode(int) {}

bool AbstractReceiverSocket::forwardsToHardware() const
{
    return true;
}

void AbstractReceiverSocket::setDefaults()
{
    IWrexaReceiverSocket::setDefaults();
    // A headphone output keeps its route and trim. Passing the current trim to setTrim sends it to
    // the hardware again while initial defaults are being applied.
    if (socketType() == HeadphoneOutput) {
        setTrim(m_trim);
        return;
    }
    clearRoute();
    setTrim(0.0f);
}

} // namespace OrvennaCore
