/*
 * Defines the common interfaces of the control surface's parts, so that callers can work with a
 * fader, button, rotary, pot, lamp or meter without knowing its class. Parts built on IComponent
 * also take part in serial message handling through ISerialMessageHandler. Use follows one
 * pattern: handle() lends a part out as a shared handle, the setters drive it, and releaseHandle()
 * gives it back to the same part.
 */
#pragma once

#include "serial/ISerialMessageHandler.h"

#include <QColor>

#include <cstdint>
#include <memory>

namespace Orvenna::Worksurface {

// Forward declarations are enough, because this header uses the handles just as pointers and as
// shared_ptr arguments.
class FaderHandle;
class ButtonHandle;
class RotaryHandle;
class PotHandle;
class LedHandle;
class RgbLedHandle;
class MeterHandle;

// Positions 0..511; none marks that there is no position.
constexpr uint16_t noPosition = 0xFFFF;
// The limit is inclusive, which gives 512 positions. noPosition lies far above it, so a clamped
// position can't be mistaken for it.
constexpr uint16_t maximumPosition = 511;

// What a global binding does when a rotary is given back to it.
class IGlobalRotaryBindingTarget
{
public:
    virtual ~IGlobalRotaryBindingTarget() = default;
    // Rotary calls this from releaseHandle(), after it has cleared its own handle.
    virtual void bind() = 0;
};

class IComponent : public ISerialMessageHandler
{
public:
    virtual uint8_t id() const = 0;
    virtual uint8_t sectionIndex() const = 0;
    virtual int type() const = 0;
};

class IFader : public IComponent
{
public:
    enum Mode
    {
        Free = 0,
        Protected = 1
    };
    enum RestMode
    {
        ForceMinimum = 0,
        KeepCurrent = 1
    };

    virtual bool touched() const = 0;
    virtual void setPosition(uint16_t position) = 0;
    virtual void setDetent(uint16_t position) = 0;
    virtual void setBackstop(uint16_t position) = 0;
    // Takes a plain int rather than Mode, so the compiler doesn't stop values outside the enum.
    virtual void setMode(int mode) = 0;
    virtual void setRestMode(int restMode) = 0;
    virtual void setLockEnabled(bool enabled) = 0;
    virtual void setLockPosition(uint16_t position) = 0;
    virtual std::shared_ptr<FaderHandle> handle() = 0;
    virtual void releaseHandle(FaderHandle *handle) = 0;
};

class IButton : public IComponent
{
public:
    virtual std::shared_ptr<ButtonHandle> handle() = 0;
    virtual void releaseHandle(ButtonHandle *handle) = 0;
};

class IRotary : public IComponent
{
public:
    virtual bool touched() const = 0;
    virtual bool pressed() const = 0;
    virtual QColor color() const = 0;
    virtual void setColor(const QColor &color) = 0;
    virtual bool flashEnabled() const = 0;
    virtual void setFlashEnabled(bool enabled) = 0;
    virtual int64_t flashInterval() const = 0;
    // Length of a full flash cycle: Rotary switches at half of it and treats zero or less as no
    // flashing.
    virtual void setFlashInterval(int64_t intervalMs) = 0;
    virtual std::shared_ptr<RotaryHandle> handle() = 0;
    virtual void releaseHandle(RotaryHandle *handle) = 0;
    // 0 refused, 1 stored without a handle, 2 stored while a binding holds the rotary.
    virtual int setGlobalTarget(IGlobalRotaryBindingTarget *target) = 0;
    virtual IGlobalRotaryBindingTarget *globalTarget() const = 0;
};

class IPot : public IComponent
{
public:
    virtual uint16_t value() const = 0;
    virtual void setColor(const QColor &color) = 0;
    virtual std::shared_ptr<PotHandle> handle() = 0;
    virtual void releaseHandle(PotHandle *handle) = 0;
};

class ILed : public IComponent
{
public:
    virtual void setOn(bool on) = 0;
    virtual void setBrightness(uint8_t brightness) = 0;
    virtual bool flashEnabled() const = 0;
    virtual void setFlashEnabled(bool enabled) = 0;
    virtual int64_t flashInterval() const = 0;
    virtual void setFlashInterval(int64_t intervalMs) = 0;
    virtual std::shared_ptr<LedHandle> handle() = 0;
    // The raw pointer serves to identify the handle being returned; it doesn't pass ownership.
    virtual void releaseHandle(LedHandle *handle) = 0;
};

class IRgbLed : public IComponent
{
public:
    virtual void setColor(const QColor &color) = 0;
    virtual std::shared_ptr<RgbLedHandle> handle() = 0;
    virtual void releaseHandle(RgbLedHandle *handle) = 0;
};

// Doesn't derive from IComponent, so a meter has no message handler and no resendState(), and has
// to declare its identity methods and virtual destructor itself.
class IMeter
{
public:
    virtual ~IMeter() = default;
    virtual uint8_t id() const = 0;
    virtual uint8_t sectionIndex() const = 0;
    virtual int type() const = 0;
    virtual void setLevel(uint8_t level) = 0;
    virtual void setPeak(uint8_t peak) = 0;
    virtual std::shared_ptr<MeterHandle> handle() = 0;
    virtual void releaseHandle(MeterHandle *handle) = 0;
};

} // namespace Orvenna::Worksurface
