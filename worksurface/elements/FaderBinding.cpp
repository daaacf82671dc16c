/*
 * Connects a dB value in QML to a motor fader that works in link positions. Setters store a value,
 * announce the change and send it if a handle is held; updateBinding obtains the handle for the
 * current type, section and index and then sends the whole state, so values set earlier are not
 * lost. In the other direction, moves are converted to dB and touches are passed on, also to an
 * optional touch target. The handle is held weakly and locked for each use, so sending without one
 * does nothing.
 */
#include "elements/FaderBinding.h"

#include "Surface.h"
#include "SurfaceLog.h"

#include <QMetaMethod>

#include <cmath>

using Orvenna::Worksurface::FaderHandle;

namespace {

constexpr float valueTolerance = 0.1f;
constexpr int detentSnapDistance = 5;

// NaN counts as silence, so that comparisons and conversions stay defined.
float sane(float dB)
{
    return std::isnan(dB) ? -150.0f : dB;
}

} // namespace

void FaderLockInfo::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void FaderLockInfo::setValue(float value)
{
    value = sane(value);
    // Compared with the stored value, not the last one offered, so slow drifts still get through:
    // from -20.0, a step to -19.95 is ignored and a later -19.85 is taken.
    if (std::fabs(value - m_value) <= valueTolerance)
        return;
    m_value = value;
    emit valueChanged();
}

FaderBinding::FaderBinding(QObject *parent) : BindingBase(parent), m_lock(new FaderLockInfo(this))
{
    connect(this, &FaderBinding::faderTouched, this, &FaderBinding::informTouchTarget);
    // These connections let changes made on the lock object reach the fader without the object
    // knowing its binding.
    connect(m_lock, &FaderLockInfo::enabledChanged, this, &FaderBinding::sendLockEnabled);
    connect(m_lock, &FaderLockInfo::valueChanged, this, &FaderBinding::sendLockValue);
}

FaderBinding::~FaderBinding()
{
    releaseOnDestruction();
}

void FaderBinding::setType(FaderType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

void FaderBinding::setMode(FaderMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
    sendMode();
}

void FaderBinding::setConversionMode(ResponseCurve::ConversionMode mode)
{
    if (mode == m_conversionMode)
        return;
    // Detent and backstop are stored as positions, so their dB values must be read with the old
    // curve before the mode changes. Converted with the new curve, they keep their dB meaning at
    // new positions.
    const float detentDb = detent();
    const float backstopDb = backstop();
    m_conversionMode = mode;
    emit conversionModeChanged();
    const uint16_t detentPosition = toPosition(detentDb);
    if (detentPosition != m_detent) {
        m_detent = detentPosition;
        emit detentChanged();
        sendDetent();
    }
    const uint16_t backstopPosition = toPosition(backstopDb);
    if (backstopPosition != m_backstop) {
        m_backstop = backstopPosition;
        emit backstopChanged();
        sendBackstop();
    }
}

void FaderBinding::setValue(float value)
{
    value = sane(value);
    if (std::fabs(value - m_value) <= valueTolerance)
        return;
    m_value = value;
    emit valueChanged();
    sendValue();
}

float FaderBinding::detent() const
{
    // Converted back from the stored position, so the result can differ slightly from the dB value
    // that was set.
    return ResponseCurve::convertLinearTodB(m_detent, m_conversionMode);
}

void FaderBinding::setDetent(float dB)
{
    const uint16_t position = toPosition(sane(dB));
    // Compares positions, so two dB values that fall on the same position count as no change.
    if (position == m_detent)
        return;
    m_detent = position;
    emit detentChanged();
    sendDetent();
}

float FaderBinding::backstop() const
{
    return ResponseCurve::convertLinearTodB(m_backstop, m_conversionMode);
}

void FaderBinding::setBackstop(float dB)
{
    const uint16_t position = toPosition(sane(dB));
    if (position == m_backstop)
        return;
    m_backstop = position;
    emit backstopChanged();
    sendBackstop();
}

bool FaderBinding::touched() const
{
    auto handle = m_handle.lock();
    return handle && handle->isTouched();
}

void FaderBinding::setTouchTarget(QObject *target)
{
    // The check uses the exact signature because the later call goes by name and would otherwise
    // fail at each touch. An unsuitable object counts as null and so also clears the earlier
    // target.
    if (target && target->metaObject()->indexOfMethod("onFaderTouched(bool)") < 0) {
        qCWarning(surfaceLog, "FaderBinding: Touch target set but the object does not have function: void "
                              "onFaderTouched(bool)");
        target = nullptr;
    }
    if (target == m_touchTarget)
        return;
    // If the fader is being touched, the old target is told false and the new one true, so neither
    // is left with a stale state. Both calls are queued and arrive from the event loop.
    const bool isTouched = touched();
    if (isTouched && m_touchTarget)
        QMetaObject::invokeMethod(m_touchTarget, "onFaderTouched", Qt::QueuedConnection, Q_ARG(bool, false));
    m_touchTarget = target;
    emit touchTargetChanged();
    if (isTouched)
        informTouchTarget(true);
}

void FaderBinding::informTouchTarget(bool isTouched)
{
    if (m_touchTarget)
        QMetaObject::invokeMethod(m_touchTarget, "onFaderTouched", Qt::QueuedConnection,
                                  Q_ARG(bool, active() && isTouched));
}

void FaderBinding::rebind()
{
    // With the reference gone, updateBinding cannot take its shortcut for a matching handle and
    // asks the surface for a new one.
    m_handle.reset();
    if (active())
        updateBinding();
}

void FaderBinding::updateBinding()
{
    auto handle = m_handle.lock();
    // The same element is still bound, so the connections stay and only the values are sent again.
    if (handle && active() && handle->matches(m_type, sectionIndex(), index())) {
        sendEverything();
        return;
    }
    if (handle) {
        // The old element is let go before the new one is requested, so this binding does not hold
        // two faders.
        handle->detach();
        m_handle.reset();
        handle.reset();
    }
    // Ends a touch that belonged to the old element. The handle is already dropped, so touched
    // reads false for listeners as well.
    emit faderTouched(false);
    auto *running = surface();
    if (!running || !active())
        return;
    handle = running->fader(m_type, sectionIndex(), index());
    m_handle = handle;
    if (!handle)
        return;
    connect(handle.get(), &FaderHandle::faderMoved, this,
            &FaderBinding::convertFaderValueToValueAndInformFaderMove);
    connect(handle.get(), &FaderHandle::faderTouched, this, &FaderBinding::faderTouched);
    sendEverything();
    // A touch that began before the connection was made sent its signal unheard, so it is
    // announced here.
    if (handle->isTouched())
        emit faderTouched(true);
}

void FaderBinding::sendEverything()
{
    // The lock goes ahead of the value because Fader::setPosition parks positions while its lock
    // is enabled.
    sendLockEnabled();
    sendLockValue();
    sendMode();
    sendValue();
    sendDetent();
    sendBackstop();
}

void FaderBinding::sendMode()
{
    if (auto handle = m_handle.lock())
        handle->setMode(m_mode);
}

void FaderBinding::sendValue()
{
    if (auto handle = m_handle.lock())
        emit handle->internalSendFaderPosition(toPosition(m_value));
}

void FaderBinding::sendDetent()
{
    if (auto handle = m_handle.lock())
        emit handle->internalSendFaderDetent(m_detent);
}

void FaderBinding::sendBackstop()
{
    if (auto handle = m_handle.lock())
        emit handle->internalSendFaderBackstop(m_backstop);
}

void FaderBinding::sendLockEnabled()
{
    auto handle = m_handle.lock();
    if (!handle)
        return;
    emit handle->internalSendFaderLockEnabled(m_lock->enabled());
    // Lock values changed while the lock was off were not sent, so the current one follows the
    // enabling.
    if (m_lock->enabled())
        sendLockValue();
}

void FaderBinding::sendLockValue()
{
    auto handle = m_handle.lock();
    if (handle && m_lock->enabled())
        emit handle->internalSendFaderLockPosition(toPosition(m_lock->value()));
}

void FaderBinding::convertFaderValueToValueAndInformFaderMove(ushort position)
{
    const float dB = ResponseCurve::convertLinearTodB(position, m_conversionMode);
    // Near the detent, tiny conversion errors are reported as exactly 0 dB. Both conditions must
    // hold: with the detent at 400, position 403 qualifies if it converts to within 0.1 dB of
    // zero, while 405 is too far. A detent of 0 turns this off.
    if (m_detent != 0 && std::abs(int(position) - int(m_detent)) < detentSnapDistance &&
        std::fabs(dB) < 0.1f) {
        emit faderMoved(0.0f);
        return;
    }
    emit faderMoved(dB);
}
