/*
 * Connects bindings to components through handles that can be cut loose from either side. A
 * binding calls a handle, which forwards to its component only while attached, so calls after
 * detaching have no effect and queries return false or 0. The constructors copy the component's id
 * and section, which lets matches tell whether a binding still means the same element. Fader
 * position and lock commands differ from the rest, as they are queued to the event loop of a
 * context object.
 */
#include "elements/ElementHandles.h"

#include "elements/ElementIds.h"

#include <QPointer>

namespace Orvenna::Worksurface {

bool ElementHandle::matches(int kind, int sectionIndex, int index) const
{
    // Compares the resolved device id and not the kind and index, so any pair that leads to the
    // same id in the same section matches.
    return isAttached() && sectionIndex == m_sectionIndex && idFor(kind, index) == m_id;
}

void ElementHandle::detach()
{
    // A second detach does nothing, so the component is told only once.
    if (!m_component)
        return;
    // This can drop the component's share of the handle, as Button::releaseHandle does. The caller
    // must hold a shared pointer of its own, or the next line would write to a destroyed object;
    // matchingHandle and replaceHandle both do.
    release();
    m_component = nullptr;
}

FaderHandle::FaderHandle(IFader *fader, QObject *context)
    : ElementHandle(fader->id(), fader->sectionIndex(), fader), m_fader(fader)
{
    // The fader's commands run later from its thread's event loop, and only while still attached.
    QPointer<FaderHandle> self(this);
    // Wraps a setter call in a slot that takes the signal's value, so the five connections below
    // share the same check.
    const auto forward = [self](auto call) {
        return [self, call](auto value) {
            // Tested on delivery, not on emission: the handle may be destroyed or detached while
            // the call waits in the queue.
            if (self && self->fader())
                call(self->fader(), value);
        };
    };
    // The context decides the thread, since a queued slot runs in the thread its receiver lives
    // in. If the context is destroyed, the connection ends with it.
    connect(this, &FaderHandle::internalSendFaderPosition, context,
            forward([](IFader *f, ushort p) { f->setPosition(p); }), Qt::QueuedConnection);
    connect(this, &FaderHandle::internalSendFaderDetent, context,
            forward([](IFader *f, ushort p) { f->setDetent(p); }), Qt::QueuedConnection);
    connect(this, &FaderHandle::internalSendFaderBackstop, context,
            forward([](IFader *f, ushort p) { f->setBackstop(p); }), Qt::QueuedConnection);
    connect(this, &FaderHandle::internalSendFaderLockEnabled, context,
            forward([](IFader *f, bool e) { f->setLockEnabled(e); }), Qt::QueuedConnection);
    connect(this, &FaderHandle::internalSendFaderLockPosition, context,
            forward([](IFader *f, ushort p) { f->setLockPosition(p); }), Qt::QueuedConnection);
}

void FaderHandle::setMode(int mode)
{
    // Called directly in the caller's thread, unlike the queued commands above, so it can take
    // effect before a position emitted earlier.
    if (fader())
        fader()->setMode(mode);
}

bool FaderHandle::isTouched() const
{
    return fader() && fader()->touched();
}

uint8_t FaderHandle::idFor(int kind, int index) const
{
    return ElementIds::fader(kind, index);
}

void FaderHandle::release()
{
    // Uses the raw pointer without a test, which holds because detach calls release only while the
    // component is still set.
    m_fader->releaseHandle(this);
}

ButtonHandle::ButtonHandle(IButton *button)
    : ElementHandle(button->id(), button->sectionIndex(), button), m_button(button)
{}

uint8_t ButtonHandle::idFor(int kind, int index) const
{
    return ElementIds::button(kind, index);
}

void ButtonHandle::release()
{
    m_button->releaseHandle(this);
}

RotaryHandle::RotaryHandle(IRotary *rotary)
    : ElementHandle(rotary->id(), rotary->sectionIndex(), rotary), m_rotary(rotary)
{}

bool RotaryHandle::isPressed() const
{
    return rotary() && rotary()->pressed();
}

bool RotaryHandle::isTouched() const
{
    // A detached handle reads as not touched.
    return rotary() && rotary()->touched();
}

void RotaryHandle::setColor(const QColor &color)
{
    if (rotary())
        rotary()->setColor(color);
}

void RotaryHandle::setFlashEnabled(bool enabled)
{
    if (rotary())
        rotary()->setFlashEnabled(enabled);
}

void RotaryHandle::setFlashInterval(int64_t intervalMs)
{
    if (rotary())
        rotary()->setFlashInterval(intervalMs);
}

uint8_t RotaryHandle::idFor(int kind, int index) const
{
    return ElementIds::rotary(kind, index);
}

void RotaryHandle::release()
{
    m_rotary->releaseHandle(this);
}

PotHandle::PotHandle(IPot *pot) : ElementHandle(pot->id(), pot->sectionIndex(), pot), m_pot(pot) {}

uint16_t PotHandle::value() const
{
    // A detached pot reads as 0, which can't be told from a real position 0 by the value alone.
    return pot() ? pot()->value() : 0;
}

void PotHandle::setLedColor(const QColor &color)
{
    if (pot())
        pot()->setColor(color);
}

// The index is ignored, so a pot binding keeps its handle when only its index changes.
uint8_t PotHandle::idFor(int kind, int) const
{
    return ElementIds::pot(kind);
}

void PotHandle::release()
{
    m_pot->releaseHandle(this);
}

LedHandle::LedHandle(ILed *led) : ElementHandle(led->id(), led->sectionIndex(), led), m_led(led) {}

void LedHandle::setOn(bool on)
{
    if (led())
        led()->setOn(on);
}

void LedHandle::setBrightness(uint8_t brightness)
{
    if (led())
        led()->setBrightness(brightness);
}

void LedHandle::setFlashEnabled(bool enabled)
{
    if (led())
        led()->setFlashEnabled(enabled);
}

void LedHandle::setFlashInterval(int64_t intervalMs)
{
    if (led())
        led()->setFlashInterval(intervalMs);
}

uint8_t LedHandle::idFor(int kind, int index) const
{
    return ElementIds::led(kind, index);
}

void LedHandle::release()
{
    m_led->releaseHandle(this);
}

RgbLedHandle::RgbLedHandle(IRgbLed *rgbLed)
    : ElementHandle(rgbLed->id(), rgbLed->sectionIndex(), rgbLed), m_rgbLed(rgbLed)
{}

void RgbLedHandle::setColor(const QColor &color)
{
    // Tests the attachment itself, then uses the raw pointer, which must not be touched once the
    // LED is gone.
    if (isAttached())
        m_rgbLed->setColor(color);
}

uint8_t RgbLedHandle::idFor(int kind, int index) const
{
    return ElementIds::rgbLed(kind, index);
}

void RgbLedHandle::release()
{
    m_rgbLed->releaseHandle(this);
}

MeterHandle::MeterHandle(IMeter *meter)
    : ElementHandle(meter->id(), meter->sectionIndex(), meter), m_meter(meter)
{}

void MeterHandle::setLevel(uint8_t level)
{
    if (meter())
        meter()->setLevel(level);
}

void MeterHandle::setPeak(uint8_t peak)
{
    if (meter())
        meter()->setPeak(peak);
}

uint8_t MeterHandle::idFor(int kind, int) const
{
    // As with pots, the kind alone decides, so a changed index does not cost a meter its handle.
    return ElementIds::meter(kind);
}

void MeterHandle::release()
{
    m_meter->releaseHandle(this);
}

} // namespace Orvenna::Worksurface
