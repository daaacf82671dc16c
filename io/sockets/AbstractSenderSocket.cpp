/*
 * Implements the property rules and route list that sender sockets inherit. A property change runs
 * from the public setter, past a read-only check for some properties, into an apply method that
 * limits the value, compares it with the stored one, stores it if the socket offers that property,
 * calls the controller where asked, and finally emits a signal. Subclasses steer this by
 * overriding the has...Property methods, socketControlMode and forwardsToHardware. The weakly held
 * socket info supplies the device and socket types, which in turn decide the lowest gain. Routes
 * sit in a separate list guarded by a mutex.
 */
#include "io/sockets/AbstractSenderSocket.h"

#include "io/sockets/SocketRoute.h"
#include "io/sockets/SocketValues.h"

#include "io/common/IAudioSocketController.h"
#include "model/IConsoleState.h"
#include "model/io/HardwareSocket.h"
#include "model/io/ISocketInfo.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace OrvennaCore {

namespace {

// Serves both as the default and as the value reported by a socket without a trim.
constexpr float NeutralTrim = -18.0f;
constexpr float NeutralGain = 0.0f;
// Doubles as the lower limit in applyFrequency, so changing the default also moves the permitted
// range.
constexpr int NeutralFrequency = 20;
constexpr float MaximumGain = 60.0f;
constexpr float MinimumTrim = -60.0f;
constexpr float MaximumTrim = 0.0f;
constexpr int MaximumFrequency = 20000;
// The base socketControlMode returns 0, so the read-only rule takes effect only in a subclass that
// reports this mode.
constexpr int ReadOnlyControlMode = 1;

template <typename T> bool differs(T a, T b)
{
    return a != b;
}

// Trim and gain are compared through valuesDiffer, not with !=, so that function decides whether a
// float counts as changed.
template <> bool differs<float>(float a, float b)
{
    return Orvenna::Core::valuesDiffer(a, b);
}

} // namespace

// Mode starts at the default mode. No socket info is attached yet, so until setSocketInfo runs the
// type getters return 0 and socketNumber returns the number given here.
AbstractSenderSocket::AbstractSenderSocket(IConsoleState *consoleState,
                                           std::shared_ptr<Orvenna::IAudioSocketController> controller,
                                           QString address, quint16 number, std::shared_ptr<IMeter> meter,
                                           int mode, int dataScope)
    : IWrexaSenderSocket(consoleState, dataScope), m_controller(std::move(controller)), m_number(number),
      m_address(std::move(address)), m_meter(std::move(meter)), m_defaultMode(mode), m_mode(mode)
{}

AbstractSenderSocket::~AbstractSenderSocket() = default;

QString AbstractSenderSocket::address() const
{
    return m_address;
}

quint64 AbstractSenderSocket::socketInfoId() const
{
    return m_socketInfoId;
}

// Null both before any info is set and after its owner has released it, which is why the getters
// below each have a fallback.
std::shared_ptr<Orvenna::Core::ISocketInfo> AbstractSenderSocket::lockedSocketInfo() const
{
    return m_socketInfo.lock();
}

int AbstractSenderSocket::socketType() const
{
    // Holding the locked pointer in a local keeps the info alive between the test and the read.
    const auto info = lockedSocketInfo();
    return info ? info->socketType() : 0;
}

quint16 AbstractSenderSocket::socketNumber() const
{
    const auto info = lockedSocketInfo();
    // Falls back to the constructor's number instead of 0, so the socket keeps a usable number
    // without its info.
    return info ? info->socketNumber() : m_number;
}

quint16 AbstractSenderSocket::portNumber() const
{
    const auto info = lockedSocketInfo();
    return info ? info->portNumber() : 0;
}

int AbstractSenderSocket::deviceType() const
{
    const auto info = lockedSocketInfo();
    return info ? info->deviceType() : 0;
}

int AbstractSenderSocket::cardType() const
{
    const auto info = lockedSocketInfo();
    return info ? info->cardType() : 0;
}

int AbstractSenderSocket::portType() const
{
    const auto info = lockedSocketInfo();
    return info ? info->portType() : 0;
}

int AbstractSenderSocket::socketControlMode() const
{
    return 0;
}

int AbstractSenderSocket::messageKind() const
{
    return 9;
}

uchar AbstractSenderSocket::messageSubIndex() const
{
    return 0;
}

int AbstractSenderSocket::defaultMode() const
{
    return m_defaultMode;
}

bool AbstractSenderSocket::hardwarePresent() const
{
    return true;
}

bool AbstractSenderSocket::enabled() const
{
    return m_enabled;
}

void AbstractSenderSocket::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Stored before the signal, so a directly connected slot that calls enabled() sees the new
    // state. The early return above also stops a slot that writes the same value back from
    // looping.
    m_enabled = enabled;
    emit enabledChanged();
}

int AbstractSenderSocket::mode() const
{
    return m_mode;
}

void AbstractSenderSocket::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

float AbstractSenderSocket::trim() const
{
    // The field may hold a value the socket doesn't currently offer, so the getter hides it: with
    // no trim property the result is -18 whatever m_trim contains. The other property getters mask
    // their fields in the same way, with switches reading false.
    return hasTrimProperty() ? m_trim : NeutralTrim;
}

float AbstractSenderSocket::gain() const
{
    return hasGainProperty() ? m_gain : NeutralGain;
}

bool AbstractSenderSocket::phantomPower() const
{
    return hasPhantomPowerProperty() && m_phantomPower;
}

bool AbstractSenderSocket::padEnabled() const
{
    return hasPadProperty() && m_pad;
}

int AbstractSenderSocket::frequency() const
{
    return hasFrequencyProperty() ? m_frequency : NeutralFrequency;
}

bool AbstractSenderSocket::sampleRateConvert() const
{
    return hasSampleRateConvertProperty() && m_sampleRateConvert;
}

bool AbstractSenderSocket::socketSwitchedToMic() const
{
    return hasMicLineInSwitchProperty() && m_switchedToMic;
}

// The base offers no properties at all; a subclass opts in by overriding. The answers are asked
// for afresh on each use and not cached, so an override may depend on the current socket info.
bool AbstractSenderSocket::hasTrimProperty() const
{
    return false;
}

bool AbstractSenderSocket::hasGainProperty() const
{
    return false;
}

bool AbstractSenderSocket::hasPhantomPowerProperty() const
{
    return false;
}

bool AbstractSenderSocket::hasPadProperty() const
{
    return false;
}

bool AbstractSenderSocket::hasFrequencyProperty() const
{
    return false;
}

bool AbstractSenderSocket::hasSampleRateConvertProperty() const
{
    return false;
}

bool AbstractSenderSocket::hasMicLineInSwitchProperty() const
{
    return false;
}

float AbstractSenderSocket::minimumGain() const
{
    const int device = deviceType();
    // The device check comes first and wins over the pad. Device 20 with socket type 1 gives 5,
    // while device 20 with type 2 goes on to the pad test and gives 10 or -20.
    if (device == 29 || device == 30 || device == 31 || (device == 20 && socketType() != 2))
        return 5.0f;
    // Depends on the pad being offered, not on it being switched on, so toggling the pad leaves
    // the gain floor alone.
    return hasPadProperty() ? 10.0f : -20.0f;
}

bool AbstractSenderSocket::refusedAsReadOnly(bool offered, void (ISenderSocket::*signal)(bool), bool current)
{
    // Any other control mode lets the caller carry on with its change.
    if (socketControlMode() != ReadOnlyControlMode)
        return false;
    // Refused without a signal, since there is no offered value to restore in a listener.
    if (!offered)
        return true;
    // Loading a session must be able to write stored values even to a read-only socket. Without a
    // console state this counts as not loading, so the change is refused.
    if (consoleState() && consoleState()->sessionLoading())
        return false;
    // Sends the unchanged value back, so a control that already shows the requested value can
    // return to the real one.
    emit(this->*signal)(current);
    return true;
}

void AbstractSenderSocket::setPhantomPower(bool on)
{
    if (refusedAsReadOnly(hasPhantomPowerProperty(), &ISenderSocket::phantomPowerChanged, phantomPower()))
        return;
    // While the console applies its initial defaults the change is forced, so a value equal to the
    // stored one is still sent and announced.
    applyValue(m_phantomPower, on, hasPhantomPowerProperty(), forwardsToHardware(),
               consoleApplyingInitialDefaults(), &ISenderSocket::phantomPowerChanged,
               &ISenderSocket::phantomPower, &Orvenna::IAudioSocketController::setSocketPhantomPower);
}

void AbstractSenderSocket::setTrim(float trim)
{
    // Trim goes straight to the apply step; the read-only check covers gain, phantom power, pad
    // and the mic switch.
    applyTrim(trim, forwardsToHardware(), consoleApplyingInitialDefaults());
}

void AbstractSenderSocket::setGain(float gain)
{
    // Repeats the rule of refusedAsReadOnly because that helper takes a signal with a bool
    // argument and gainChanged carries a float.
    if (socketControlMode() == ReadOnlyControlMode) {
        if (!hasGainProperty())
            return;
        if (!consoleState() || !consoleState()->sessionLoading()) {
            emit gainChanged(this->gain());
            return;
        }
    }
    applyGain(gain, forwardsToHardware(), consoleApplyingInitialDefaults());
}

void AbstractSenderSocket::setSampleRateConvert(bool on)
{
    // Takes no forward flag: this property reaches listeners through its signal and is not passed
    // to the controller here.
    applySampleRateConvert(on, consoleApplyingInitialDefaults());
}

void AbstractSenderSocket::setFrequency(int frequency)
{
    applyFrequency(frequency, forwardsToHardware(), consoleApplyingInitialDefaults());
}

void AbstractSenderSocket::setPadEnabled(bool on)
{
    if (refusedAsReadOnly(hasPadProperty(), &ISenderSocket::padEnabledChanged, padEnabled()))
        return;
    applyValue(m_pad, on, hasPadProperty(), forwardsToHardware(), consoleApplyingInitialDefaults(),
               &ISenderSocket::padEnabledChanged, &ISenderSocket::padEnabled,
               &Orvenna::IAudioSocketController::setSocketPad);
}

void AbstractSenderSocket::setSocketSwitchedToMic(bool on)
{
    if (refusedAsReadOnly(hasMicLineInSwitchProperty(), &ISenderSocket::socketSwitchedToMicChanged,
                          socketSwitchedToMic()))
        return;
    applyValue(m_switchedToMic, on, hasMicLineInSwitchProperty(), forwardsToHardware(),
               consoleApplyingInitialDefaults(), &ISenderSocket::socketSwitchedToMicChanged,
               &ISenderSocket::socketSwitchedToMic, &Orvenna::IAudioSocketController::setSocketMicSwitch);
}

// The common path for properties other than gain and sample rate conversion. Callers limit the
// value beforehand, since nothing is clamped here. The getter is called through a member pointer,
// which still dispatches virtually, so a subclass override decides what is announced.
template <typename T>
void AbstractSenderSocket::applyValue(T &member, T value, bool offered, bool forward, bool force,
                                      void (ISenderSocket::*signal)(T),
                                      T (Orvenna::Core::ICopyableSenderSocketProperties::*getter)() const,
                                      void (Orvenna::IAudioSocketController::*controllerCall)(quint16, int,
                                                                                              T))
{
    // Compares with the raw field, not the getter. Force lets an equal value through, which
    // reannounceProperties relies on to send everything again.
    if (!differs(value, member) && !force)
        return;
    // When the property isn't offered the field stays as it was, but the signal below still goes
    // out with the getter's neutral value, so listeners drop the value they asked for.
    if (offered) {
        member = value;
        if (forward && m_controller)
            ((*m_controller).*controllerCall)(messageIndex(), socketType(), value);
    }
    emit(this->*signal)((this->*getter)());
}

void AbstractSenderSocket::applyGain(float gain, bool forward, bool force)
{
    // NaN must be caught first: it fails every ordered comparison, so it would pass through both
    // limits below and be stored.
    if (std::isnan(gain))
        return;
    // Limits come before the comparison, so a request beyond the range is judged by what would be
    // stored. With a floor of 10, a request for 75 becomes 60 and one for -30 becomes 10;
    // repeating either changes nothing.
    gain = std::min(gain, MaximumGain);
    const float minimum = minimumGain();
    if (gain <= minimum)
        gain = minimum;
    if (!differs(gain, m_gain) && !force)
        return;
    if (hasGainProperty()) {
        // Must come before the store, because gain() still has to return the old value. Going from
        // 20 to 26 emits a delta of 6 and then gainChanged with 26; a forced repeat emits a delta
        // of 0.
        emit gainChangeDelta(gain - this->gain());
        m_gain = gain;
        if (forward && m_controller)
            m_controller->setSocketGain(messageIndex(), socketType(), gain);
    }
    emit gainChanged(this->gain());
}

void AbstractSenderSocket::applyTrim(float trim, bool forward, bool force)
{
    if (std::isnan(trim))
        return;
    // Keeps trim within -60 to 0, so 6 becomes 0 and -80 becomes -60. As with gain, NaN has to be
    // rejected before this.
    trim = std::min(trim, MaximumTrim);
    if (trim <= MinimumTrim)
        trim = MinimumTrim;
    applyValue(m_trim, trim, hasTrimProperty(), forward, force, &ISenderSocket::trimChanged,
               &ISenderSocket::trim, &Orvenna::IAudioSocketController::setSocketTrim);
}

void AbstractSenderSocket::applyFrequency(int frequency, bool forward, bool force)
{
    // A request for 5 becomes 20, so on a socket already at 20 it ends in applyValue without a
    // signal unless forced.
    frequency = std::clamp(frequency, NeutralFrequency, MaximumFrequency);
    applyValue(m_frequency, frequency, hasFrequencyProperty(), forward, force,
               &ISenderSocket::frequencyChanged, &ISenderSocket::frequency,
               &Orvenna::IAudioSocketController::setSocketFrequency);
}

// Unlike setPhantomPower, this skips the read-only check and passes false for forwarding, so the
// value is stored and announced but the controller is not called. The pad and mic switch versions
// below work the same way.
void AbstractSenderSocket::applyPhantomPower(bool on, bool force)
{
    applyValue(m_phantomPower, on, hasPhantomPowerProperty(), false, force,
               &ISenderSocket::phantomPowerChanged, &ISenderSocket::phantomPower,
               &Orvenna::IAudioSocketController::setSocketPhantomPower);
}

void AbstractSenderSocket::applyPad(bool on, bool force)
{
    applyValue(m_pad, on, hasPadProperty(), false, force, &ISenderSocket::padEnabledChanged,
               &ISenderSocket::padEnabled, &Orvenna::IAudioSocketController::setSocketPad);
}

void AbstractSenderSocket::applyMicSwitch(bool on, bool force)
{
    applyValue(m_switchedToMic, on, hasMicLineInSwitchProperty(), false, force,
               &ISenderSocket::socketSwitchedToMicChanged, &ISenderSocket::socketSwitchedToMic,
               &Orvenna::IAudioSocketController::setSocketMicSwitch);
}

void AbstractSenderSocket::applySampleRateConvert(bool on, bool force)
{
    // Force matters only when the property is offered. Otherwise a request that differs from the
    // field is answered with the getter's false, and an equal one stays silent.
    if (hasSampleRateConvertProperty() && (on != m_sampleRateConvert || force)) {
        m_sampleRateConvert = on;
        emit sampleRateConvertChanged(on);
    } else if (on != m_sampleRateConvert) {
        emit sampleRateConvertChanged(sampleRateConvert());
    }
}

void AbstractSenderSocket::reannounceProperties()
{
    const bool forward = forwardsToHardware();
    // Calls applyValue directly instead of the setter, because on a read-only socket the setter
    // would merely echo the value and skip the controller. The value is passed by copy, so using
    // the field as both target and source is harmless.
    if (hasPhantomPowerProperty())
        applyValue(m_phantomPower, m_phantomPower, true, forward, true, &ISenderSocket::phantomPowerChanged,
                   &ISenderSocket::phantomPower, &Orvenna::IAudioSocketController::setSocketPhantomPower);
    if (hasGainProperty())
        applyGain(m_gain, forward, true);
    if (hasTrimProperty())
        applyTrim(m_trim, forward, true);
    if (hasFrequencyProperty())
        applyFrequency(m_frequency, forward, true);
    if (hasSampleRateConvertProperty())
        emit sampleRateConvertChanged(m_sampleRateConvert);
    if (hasPadProperty())
        applyValue(m_pad, m_pad, true, forward, true, &ISenderSocket::padEnabledChanged,
                   &ISenderSocket::padEnabled, &Orvenna::IAudioSocketController::setSocketPad);
    if (hasMicLineInSwitchProperty())
        applyValue(m_switchedToMic, m_switchedToMic, true, forward, true,
                   &ISenderSocket::socketSwitchedToMicChanged, &ISenderSocket::socketSwitchedToMic,
                   &Orvenna::IAudioSocketController::setSocketMicSwitch);
}

void AbstractSenderSocket::dropUnofferedSwitches()
{
    // A switch can stay true in its field after the socket stops offering it, hidden by the
    // getter. Clearing it keeps the old setting from coming back if the property is offered again
    // later. The controller is not called.
    const auto drop = [this](bool &member, bool offered, void (ISenderSocket::*signal)(bool)) {
        if (member && !offered) {
            member = false;
            emit(this->*signal)(false);
        }
    };
    drop(m_phantomPower, hasPhantomPowerProperty(), &ISenderSocket::phantomPowerChanged);
    drop(m_pad, hasPadProperty(), &ISenderSocket::padEnabledChanged);
    drop(m_sampleRateConvert, hasSampleRateConvertProperty(), &ISenderSocket::sampleRateConvertChanged);
    drop(m_switchedToMic, hasMicLineInSwitchProperty(), &ISenderSocket::socketSwitchedToMicChanged);
}

std::weak_ptr<IMeter> AbstractSenderSocket::meter() const
{
    return m_meter;
}

void AbstractSenderSocket::clearAllRoutings()
{
    // Leaves m_routes untouched; connected listeners have to release the routes, whose entries
    // then expire and are pruned later.
    emit clearAllCurrentSocketRoutings();
}

bool AbstractSenderSocket::matchesHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) const
{
    const auto hardware = socket.lock();
    // Both type and hardware number must agree. An expired hardware socket matches nothing.
    return hardware && hardware->socketType() == socketType() &&
           hardware->hardwareNumber() == hardwareNumber();
}

void AbstractSenderSocket::setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket>) {}

std::weak_ptr<Orvenna::Core::ISocketInfo> AbstractSenderSocket::socketInfo() const
{
    return m_socketInfo;
}

void AbstractSenderSocket::setSocketInfo(std::weak_ptr<Orvenna::Core::ISocketInfo> info)
{
    const auto given = info.lock();
    // Has to be worked out before the member is overwritten. Two null pointers also compare equal,
    // so clearing an already empty info counts as the same.
    const bool same = given == m_socketInfo.lock();
    m_socketInfo = info;
    m_socketInfoId = given ? given->id() : 0;
    emit socketNumberChanged();
    emit nameChanged();
    emit socketTypeChanged();
    emit hasPropertyChanged();
    emit socketControlModeChanged();
    // New info can raise the floor through its device type or pad. A gain of 0 under a floor of 5
    // is passed to setGain, which limits it to 5, subject to the read-only rule.
    if (m_gain < minimumGain())
        setGain(m_gain);
    // Setting the same info again acts as a refresh: offered values are sent out once more and
    // leftover switches are cleared.
    if (same) {
        reannounceProperties();
        dropUnofferedSwitches();
    }
}

bool AbstractSenderSocket::isRecallAllowed(quint64) const
{
    return true;
}

bool AbstractSenderSocket::decideInScope(const std::function<bool()> &check) const
{
    // No check means in scope. Testing first also matters because calling an empty std::function
    // throws.
    return !check || check();
}

void AbstractSenderSocket::addRoute(std::weak_ptr<Orvenna::Core::SocketRoute> route)
{
    {
        // The inner block releases the mutex before the signals. QMutex is not recursive by
        // default, so a slot on routesChanged that called routedReceivers would deadlock if the
        // lock were still held.
        QMutexLocker locker(&m_routesMutex);
        // Re-routing leaves expired routes behind; drop them here so the list holds only live ones.
        m_routes.erase(
            std::remove_if(m_routes.begin(), m_routes.end(), [](const auto &held) { return held.expired(); }),
            m_routes.end());
        m_routes.push_back(route);
    }
    if (const auto live = route.lock())
        connect(live.get(), &Orvenna::Core::SocketRoute::routeCleared, this, &ISenderSocket::routesChanged);
    emit routesChanged();
}

// Not const because it prunes expired routes while collecting. The returned pointers are weak, so
// callers must lock each receiver before use.
QList<std::weak_ptr<IReceiverSocket>> AbstractSenderSocket::routedReceivers()
{
    QList<std::weak_ptr<IReceiverSocket>> receivers;
    QMutexLocker locker(&m_routesMutex);
    for (auto it = m_routes.begin(); it != m_routes.end();) {
        if (const auto route = it->lock()) {
            receivers.append(route->receiverSocket());
            ++it;
        } else {
            // erase returns the following element, so the iterator is advanced only in the live
            // branch.
            it = m_routes.erase(it);
        }
    }
    return receivers;
}

int AbstractSenderSocket::recordedRouteCount() const
{
    // Counts without pruning: with three routes recorded and one expired this gives 3, and 2 after
    // routedReceivers has run.
    QMutexLocker locker(&m_routesMutex);
    return int(m_routes.size());
}

void AbstractSenderSocket::copyProperties(const Orvenna::Core::ICopyableSenderSocketProperties *other)
{
    // Copying from itself would change nothing, so it stops here along with null.
    if (!other || other == static_cast<const Orvenna::Core::ICopyableSenderSocketProperties *>(this))
        return;
    // Both sides must offer a property, otherwise the target keeps its own value. Using the public
    // setters applies this socket's limits and read-only rule: a source gain of 0 becomes 10 on a
    // target whose floor is 10.
    if (hasTrimProperty() && other->hasTrimProperty())
        setTrim(other->trim());
    if (hasGainProperty() && other->hasGainProperty())
        setGain(other->gain());
    if (hasPhantomPowerProperty() && other->hasPhantomPowerProperty())
        setPhantomPower(other->phantomPower());
    if (hasPadProperty() && other->hasPadProperty())
        setPadEnabled(other->padEnabled());
    if (hasFrequencyProperty() && other->hasFrequencyProperty())
        setFrequency(other->frequency());
    if (hasSampleRateConvertProperty() && other->hasSampleRateConvertProperty())
        setSampleRateConvert(other->sampleRateConvert());
    if (hasMicLineInSwitchProperty() && other->hasMicLineInSwitchProperty())
        setSocketSwitchedToMic(other->socketSwitchedToMic());
}

void AbstractSenderSocket::setSocketControlMode(int) {}

bool AbstractSenderSocket::forwardsToHardware() const
{
    // A subclass that returns false still stores and announces values, but the public setters then
    // make no controller calls.
    return true;
}

void AbstractSenderSocket::setDefaults()
{
    IWrexaSenderSocket::setDefaults();
    clearAllRoutings();
    // The setters come first so that changes are announced and forwarded in the usual way.
    setPhantomPower(false);
    setTrim(NeutralTrim);
    setGain(NeutralGain);
    setSampleRateConvert(false);
    setFrequency(NeutralFrequency);
    setPadEnabled(false);
    setSocketSwitchedToMic(false);
    // Direct writes cover what the setters leave alone: they store nothing for a property that
    // isn't offered, and yet its field should start from the default if it is offered later.
    m_phantomPower = false;
    m_sampleRateConvert = false;
    m_trim = NeutralTrim;
    m_frequency = NeutralFrequency;
    m_pad = false;
    // Respects the floor as applyGain does: a floor of 10 gives 10, and a floor of -20 gives 0.
    m_gain = std::max(minimumGain(), NeutralGain);
    m_switchedToMic = false;
}

} // namespace OrvennaCore
