/*
 * Gives bindings typed access to faders, buttons, rotaries, pots, LEDs and meters without owning
 * them. The base class keeps the element's id, its section and a pointer whose null state means
 * detached; the derived classes add a typed pointer, the calls a binding may make and the signals
 * it can listen to. Input travels from element to binding as signals, while output goes through
 * setters or, for faders, also through the internalSend signals that a binding emits on the
 * handle. The identity is fixed for the handle's life, so another element needs another handle.
 */
#pragma once

#include "elements/IComponents.h"

#include <QObject>

#include <memory>

namespace Orvenna::Worksurface {

// A binding's door to one element: forwards while attached, does nothing once detached.
class ElementHandle : public QObject
{
    Q_OBJECT
public:
    // Whether the handle still belongs to the element (kind, section, index) describes.
    bool matches(int kind, int sectionIndex, int index) const;
    void detach();
    bool isAttached() const { return m_component != nullptr; }
    // Called by an element that goes away while a binding may still hold the handle.
    void elementGone() { m_component = nullptr; }

    // Handles go through the event loop when the last owner lets go.
    template <typename Handle> static std::shared_ptr<Handle> make(Handle *handle)
    {
        // Deleting at once could destroy the handle while one of its own signals is still being
        // delivered, for instance when a slot drops the last reference.
        return std::shared_ptr<Handle>(handle, [](Handle *h) { h->deleteLater(); });
    }

protected:
    ElementHandle(uint8_t id, uint8_t sectionIndex, void *component)
        : m_id(id), m_sectionIndex(sectionIndex), m_component(component)
    {}
    // Gives the device id for a kind and index in the numbering of the derived class, since the
    // same id can stand for a fader, a button or an LED.
    virtual uint8_t idFor(int kind, int index) const = 0;
    virtual void release() = 0;

private:
    const uint8_t m_id;
    const uint8_t m_sectionIndex;
    // Null means detached. It is the only pointer elementGone clears, so the typed pointers in the
    // derived classes may outlive their element.
    void *m_component;
};

class FaderHandle : public ElementHandle
{
    Q_OBJECT
public:
    FaderHandle(IFader *fader, QObject *context);
    void setMode(int mode);
    bool isTouched() const;

signals:
    void faderMoved(ushort position);
    void faderTouched(bool touched);
    // The internalSend signals run the other way from faderMoved and faderTouched: FaderBinding
    // emits them on the handle to pass its values towards the fader.
    void internalSendFaderPosition(ushort position);
    void internalSendFaderDetent(ushort position);
    void internalSendFaderBackstop(ushort position);
    void internalSendFaderLockEnabled(bool enabled);
    void internalSendFaderLockPosition(ushort position);

private:
    uint8_t idFor(int kind, int index) const override;
    void release() override;
    // Use this instead of m_fader, which stays set after elementGone; the result is null once
    // detached and must be checked.
    IFader *fader() const { return isAttached() ? m_fader : nullptr; }
    IFader *m_fader;
};

class ButtonHandle : public ElementHandle
{
    Q_OBJECT
public:
    explicit ButtonHandle(IButton *button);

signals:
    void buttonPressed();
    void buttonReleased();

private:
    uint8_t idFor(int kind, int index) const override;
    void release() override;
    IButton *m_button;
};

class RotaryHandle : public ElementHandle
{
    Q_OBJECT
public:
    explicit RotaryHandle(IRotary *rotary);
    bool isPressed() const;
    bool isTouched() const;
    void setColor(const QColor &color);
    void setFlashEnabled(bool enabled);
    void setFlashInterval(int64_t intervalMs);

signals:
    void rotaryRotated(qint8 step);
    void rotaryTouched(bool touched);
    void rotaryPressed(bool pressed);

private:
    uint8_t idFor(int kind, int index) const override;
    void release() override;
    IRotary *rotary() const { return isAttached() ? m_rotary : nullptr; }
    IRotary *m_rotary;
};

class PotHandle : public ElementHandle
{
    Q_OBJECT
public:
    explicit PotHandle(IPot *pot);
    uint16_t value() const;
    void setLedColor(const QColor &color);

signals:
    void potValueChanged(ushort value);

private:
    uint8_t idFor(int kind, int index) const override;
    void release() override;
    IPot *pot() const { return isAttached() ? m_pot : nullptr; }
    IPot *m_pot;
};

class LedHandle : public ElementHandle
{
    Q_OBJECT
public:
    explicit LedHandle(ILed *led);
    void setOn(bool on);
    void setBrightness(uint8_t brightness);
    void setFlashEnabled(bool enabled);
    void setFlashInterval(int64_t intervalMs);

private:
    uint8_t idFor(int kind, int index) const override;
    void release() override;
    ILed *led() const { return isAttached() ? m_led : nullptr; }
    ILed *m_led;
};

class RgbLedHandle : public ElementHandle
{
    Q_OBJECT
public:
    explicit RgbLedHandle(IRgbLed *rgbLed);
    void setColor(const QColor &color);

private:
    uint8_t idFor(int kind, int index) const override;
    void release() override;
    IRgbLed *m_rgbLed;
};

class MeterHandle : public ElementHandle
{
    Q_OBJECT
public:
    explicit MeterHandle(IMeter *meter);
    void setLevel(uint8_t level);
    void setPeak(uint8_t peak);

private:
    uint8_t idFor(int kind, int index) const override;
    void release() override;
    IMeter *meter() const { return isAttached() ? m_meter : nullptr; }
    IMeter *m_meter;
};

} // namespace Orvenna::Worksurface
