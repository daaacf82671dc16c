/*
 * Ties QML objects to elements of the running surface. A changed property or surface leads to
 * updateBinding, which keeps a handle that still fits, or detaches it and asks the Surface for
 * another, then pushes the stored values through it. Input travels back as handle signals that the
 * binding passes on. Handles are held weakly, so setters lock them first and merely store the
 * value when none is there. A rotary binding can also stand as a rotary's global target and must
 * withdraw from that before it goes.
 */
#include "elements/ElementBindings.h"

#include "Surface.h"

#include <algorithm>
#include <cmath>

using namespace Orvenna::Worksurface;

namespace {

// The handle still held when it matches the element, else detached and forgotten.
template <typename Handle>
std::shared_ptr<Handle> matchingHandle(std::weak_ptr<Handle> &weak, bool active, int kind, int section,
                                       int index)
{
    // The lock keeps the handle alive through detach, in which the component may drop its own
    // share of it.
    auto handle = weak.lock();
    if (handle && active && handle->matches(kind, section, index))
        return handle;
    // Reached when the binding is inactive or now names another element. Detaching tells the
    // component to let go, so the old element stops reporting to this binding.
    if (handle)
        handle->detach();
    weak.reset();
    return nullptr;
}

} // namespace

void FlashInfo::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Stored before the signal, because the connected bindings read the value back through
    // enabled() while it is being emitted.
    m_enabled = enabled;
    emit enabledChanged();
}

void FlashInfo::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    emit intervalChanged();
}

RotaryBinding::RotaryBinding(QObject *parent) : BindingBase(parent), m_flash(new FlashInfo(this))
{
    // FlashInfo knows nothing of handles; these links carry its changes to the rotary, if one is
    // bound.
    connect(m_flash, &FlashInfo::enabledChanged, this, &RotaryBinding::sendRotaryFlashEnabled);
    connect(m_flash, &FlashInfo::intervalChanged, this, &RotaryBinding::sendRotaryFlashInterval);
}

RotaryBinding::~RotaryBinding()
{
    // Local first, so that letting go of the rotary below does not register this binding again.
    m_scope = Local;
    // Must run while the registration still exists, so that the rotary is not left with a pointer
    // to a destroyed target.
    withdrawGlobalTarget();
    releaseOnDestruction();
}

void RotaryBinding::setType(RotaryType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

bool RotaryBinding::touched() const
{
    auto handle = m_handle.lock();
    // No handle reads as not touched, so QML gets a plain false while unbound.
    return handle && handle->isTouched();
}

bool RotaryBinding::pressed() const
{
    auto handle = m_handle.lock();
    return handle && handle->isPressed();
}

void RotaryBinding::setColor(const QColor &color)
{
    if (color != m_color) {
        m_color = color;
        emit colorChanged();
    }
    // Sent even if the color is unchanged, unlike in PotBinding and RgbLedBinding, so setting the
    // same color again repeats it to the rotary.
    sendColor();
}

void RotaryBinding::setScope(RotaryScope scope)
{
    if (scope == m_scope)
        return;
    m_scope = scope;
    emit scopeChanged();
    // The target is withdrawn before the update, which then treats this binding as an ordinary
    // local one.
    if (scope == Local)
        withdrawGlobalTarget();
    updateBinding();
}

void RotaryBinding::withdrawGlobalTarget()
{
    if (!m_registration)
        return;
    // The rotary lives only as long as the surface it was found on.
    if (m_registration->connection && m_registration->connection->surface() == m_registration->surface) {
        IRotary *rotary = m_registration->surface->findRotary(
            m_registration->type, m_registration->sectionIndex, m_registration->index);
        // Another binding may have become the target since; only this binding's own entry may be
        // cleared.
        if (rotary && rotary->globalTarget() == this)
            rotary->setGlobalTarget(nullptr);
    }
    // Dropped even if the surface or rotary is gone, as there is then nothing left to withdraw
    // from.
    m_registration.reset();
}

void RotaryBinding::sendColor()
{
    // While inactive the rotary is given a transparent color, but m_color is kept for the next
    // activation.
    if (auto handle = m_handle.lock())
        handle->setColor(active() ? m_color : QColor(Qt::transparent));
}

void RotaryBinding::sendRotaryFlashEnabled()
{
    if (auto handle = m_handle.lock())
        handle->setFlashEnabled(m_flash->enabled());
}

void RotaryBinding::sendRotaryFlashInterval()
{
    if (auto handle = m_handle.lock())
        handle->setFlashInterval(m_flash->interval());
}

void RotaryBinding::updateBinding()
{
    // A handle that still fits is kept and its connections stay as they are. Going on would
    // replace it with a new one.
    if (matchingHandle(m_handle, active(), m_type, sectionIndex(), index())) {
        sendColor();
        sendRotaryFlashEnabled();
        sendRotaryFlashInterval();
        return;
    }
    Surface *running = surface();
    if (!running)
        return;
    if (m_scope == Global) {
        // The previous registration may name another rotary or surface, so it is withdrawn before
        // a new one is requested.
        withdrawGlobalTarget();
        const int answer = running->bindGlobalRotary(m_type, sectionIndex(), index(), this);
        // Any answer but 0 is recorded, so that it can be withdrawn later. Only 1 goes on to take
        // a handle; with 0 or another value this binding stops here.
        if (answer != 0)
            m_registration.reset(new Registration{connection(), running, m_type, sectionIndex(), index()});
        if (answer != 1)
            return;
    }
    if (!active())
        return;
    auto handle = running->rotary(m_type, sectionIndex(), index());
    // Stored weakly, while the local shared pointer keeps the handle alive for the rest of this
    // method.
    m_handle = handle;
    if (!handle)
        return;
    connect(handle.get(), &RotaryHandle::rotaryPressed, this, &RotaryBinding::pressedChanged);
    connect(handle.get(), &RotaryHandle::rotaryTouched, this, &RotaryBinding::touchedChanged);
    // The lambda widens the qint8 step to the int that this binding's signal carries.
    connect(handle.get(), &RotaryHandle::rotaryRotated, this,
            [this](qint8 step) { emit rotaryRotated(step); });
    // A new handle knows nothing of the values set earlier, so color and flash settings are sent
    // at once.
    sendColor();
    sendRotaryFlashEnabled();
    sendRotaryFlashInterval();
}

ButtonBinding::~ButtonBinding()
{
    releaseOnDestruction();
}

void ButtonBinding::setType(ButtonType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

void ButtonBinding::updateBinding()
{
    // Nothing has to be resent for a kept handle, because a button binding only receives.
    if (matchingHandle(m_handle, active(), m_type, sectionIndex(), index()))
        return;
    Surface *running = surface();
    if (!running || !active())
        return;
    auto handle = running->button(m_type, sectionIndex(), index());
    m_handle = handle;
    if (!handle)
        return;
    // Connected to this handle alone, so a later handle needs its own connections and an old one
    // brings no duplicates.
    connect(handle.get(), &ButtonHandle::buttonPressed, this, &ButtonBinding::buttonPressed);
    connect(handle.get(), &ButtonHandle::buttonReleased, this, &ButtonBinding::buttonReleased);
}

LedBinding::LedBinding(QObject *parent) : BindingBase(parent), m_flash(new FlashInfo(this))
{
    connect(m_flash, &FlashInfo::enabledChanged, this, &LedBinding::sendLedFlashEnabled);
    connect(m_flash, &FlashInfo::intervalChanged, this, &LedBinding::sendLedFlashInterval);
}

LedBinding::~LedBinding()
{
    releaseOnDestruction();
}

void LedBinding::setType(LedType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
    updateBinding();
}

void LedBinding::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    emit onChanged();
    if (auto handle = m_handle.lock())
        handle->setOn(m_on);
}

void LedBinding::setBrightness(int brightness)
{
    // Clamped before the comparison, so 300 counts as 255 and causes no signal if 255 is already
    // set. It also makes the later cast to uint8_t lossless.
    brightness = std::clamp(brightness, 0, 255);
    if (brightness == m_brightness)
        return;
    m_brightness = brightness;
    emit brightnessChanged();
    if (auto handle = m_handle.lock())
        handle->setBrightness(uint8_t(m_brightness));
}

void LedBinding::sendLedFlashEnabled()
{
    if (auto handle = m_handle.lock())
        handle->setFlashEnabled(m_flash->enabled());
}

void LedBinding::sendLedFlashInterval()
{
    if (auto handle = m_handle.lock())
        handle->setFlashInterval(m_flash->interval());
}

void LedBinding::sendAll()
{
    auto handle = m_handle.lock();
    if (!handle)
        return;
    handle->setOn(m_on);
    handle->setBrightness(uint8_t(m_brightness));
    sendLedFlashEnabled();
    sendLedFlashInterval();
}

void LedBinding::updateBinding()
{
    Surface *running = surface();
    if (!running)
        return;
    // The weak pointer is already reset when an inactive binding gets here, so sendAll below finds
    // no handle and does nothing.
    if (!matchingHandle(m_handle, active(), m_type, sectionIndex(), index()) && active())
        m_handle = running->led(m_type, sectionIndex(), index());
    sendAll();
}

PotBinding::~PotBinding()
{
    releaseOnDestruction();
}

void PotBinding::setType(PotType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
    updateBinding();
}

void PotBinding::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    sendColor();
}

void PotBinding::sendColor()
{
    if (auto handle = m_handle.lock())
        handle->setLedColor(m_color);
}

float PotBinding::potPositionTodB(int p)
{
    // Positions 0 to 5 come from this table, and a negative position is read as 0. Above that,
    // each range is a straight line that meets its neighbour: 30 gives -50, 70 gives -40, 190
    // gives -20, 260 gives -10, 320 gives -5, 400 gives 0, 450 gives 5 and 500 gives 11. Integer
    // division cuts off fractions, so position 100 gives 30 / 6 - 40 = -35, and so does 105.
    static constexpr int fixed[] = {-150, -90, -80, -70, -65, -60};
    if (p <= 5)
        return float(fixed[std::max(p, 0)]);
    if (p <= 30)
        return float(2 * (p - 5) / 5 - 60);
    if (p <= 70)
        return float((p - 30) / 4 - 50);
    if (p <= 190)
        return float((p - 70) / 6 - 40);
    if (p <= 260)
        return float((p - 190) / 7 - 20);
    if (p <= 320)
        return float((p - 260) / 12 - 10);
    if (p <= 400)
        return float((p - 320) / 16 - 5);
    if (p <= 450)
        return float((p - 400) / 10);
    if (p <= 500)
        return float(6 * (p - 450) / 50 + 5);
    return 11.0f;
}

void PotBinding::convertPotValueToUiScaleAndInformPotHasBeenTurned(ushort position)
{
    const float value = potPositionTodB(position);
    // The converted values are whole numbers, so this passes each real step and drops positions
    // that fall on the same value, such as 100 followed by 103.
    if (std::fabs(value - m_lastReported) <= 0.3f)
        return;
    m_lastReported = value;
    // The second argument is linear in the raw position, unlike the first: position 511 gives 1.0.
    emit potTurned(value, float(position) / 511.0f);
}

void PotBinding::updateBinding()
{
    Surface *running = surface();
    if (!running)
        return;
    if (auto handle = matchingHandle(m_handle, active(), m_type, sectionIndex(), index())) {
        // The pot may have moved since the last report; an unchanged value is filtered out by the
        // conversion.
        convertPotValueToUiScaleAndInformPotHasBeenTurned(handle->value());
        sendColor();
        return;
    }
    if (!active())
        return;
    auto handle = running->pot(m_type, sectionIndex());
    m_handle = handle;
    if (!handle)
        return;
    connect(handle.get(), &PotHandle::potValueChanged, this,
            &PotBinding::convertPotValueToUiScaleAndInformPotHasBeenTurned);
    // Reports the current position at once, since the signal only tells of later changes.
    convertPotValueToUiScaleAndInformPotHasBeenTurned(handle->value());
    sendColor();
}

MeterBinding::~MeterBinding()
{
    releaseOnDestruction();
}

void MeterBinding::setType(MeterType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
    updateBinding();
}

namespace {

int meterByte(int value)
{
    // Keeps the low byte and raises it to at least 135, so the result lies in 135 to 255. 200
    // stays 200, 100 becomes 135, and 300 wraps to 44 and becomes 135 too.
    return std::max(value & 0xff, 135);
}

} // namespace

void MeterBinding::setLevel(int level)
{
    // Normalized before the comparison, so different inputs that end at the same byte emit no
    // signal.
    level = meterByte(level);
    if (level == m_level)
        return;
    m_level = level;
    emit levelChanged();
    if (auto handle = m_handle.lock())
        handle->setLevel(uint8_t(m_level));
}

void MeterBinding::setPeak(int peak)
{
    peak = meterByte(peak);
    if (peak == m_peak)
        return;
    m_peak = peak;
    emit peakChanged();
    if (auto handle = m_handle.lock())
        handle->setPeak(uint8_t(m_peak));
}

void MeterBinding::updateBinding()
{
    Surface *running = surface();
    if (!running)
        return;
    if (matchingHandle(m_handle, active(), m_type, sectionIndex(), index()) || !active())
        return;
    auto handle = running->meter(m_type, sectionIndex());
    m_handle = handle;
    if (!handle)
        return;
    // The setters only send changes, so a new handle has to be given both stored values here.
    handle->setLevel(uint8_t(m_level));
    handle->setPeak(uint8_t(m_peak));
}

RgbLedBinding::~RgbLedBinding()
{
    releaseOnDestruction();
}

void RgbLedBinding::setType(RgbLedType type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
    updateBinding();
}

void RgbLedBinding::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    if (auto handle = m_handle.lock())
        handle->setColor(m_color);
}

void RgbLedBinding::updateBinding()
{
    Surface *running = surface();
    if (!running)
        return;
    if (!matchingHandle(m_handle, active(), m_type, sectionIndex(), index()) && active())
        m_handle = running->rgbLed(m_type, sectionIndex(), index());
    // Locked afresh, so a kept handle and a new one both receive the color, and an inactive
    // binding has none to send to.
    if (auto handle = m_handle.lock())
        handle->setColor(m_color);
}
