/*
 * Declares the QML objects that stand in for the elements of a surface, plus one for a whole
 * section. Each holds a ControllerRegistration that enters it as a handler, and frames from the
 * plug-in then arrive through handleSoftwareMessage(). Properties with a WRITE accessor take input
 * from QML, while those with only READ and NOTIFY, such as a lamp's brightness or a meter's peak,
 * let QML show what the control holds. Section index, element index and type say which element a
 * control plays; they start as 255, 255 and None, so QML has to set them first.
 */
#pragma once

#include "elements/ElementBindings.h"
#include "elements/FaderBinding.h"
#include "serial/ISoftwareControllerConnection.h"
#include "serial/SurfaceConnection.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <memory>

// A software control's place in the registry: registered once, moved on a new registry, gone on destruction.
class ControllerRegistration
{
public:
    // Only stores the pointer. The owner passes its own this while it is still being constructed,
    // so nothing may be called through it here.
    explicit ControllerRegistration(Orvenna::Worksurface::ISoftwareSerialMessageHandler *control)
        : m_control(control)
    {}
    // Runs while the owner is being destroyed, when the derived control is already gone but its
    // handler base still exists. Leaving must therefore not lead to a virtual call back into the
    // control.
    ~ControllerRegistration() { leave(); }

    // May be called again with another connection, since QML can assign the connection property
    // more than once.
    void follow(SurfaceConnection *connection);
    // Null until a registry has been joined. The raw pointer carries no ownership, so callers
    // should use it at once and not keep it.
    Orvenna::Worksurface::ISoftwareControllerConnection *registry() const { return m_registry.get(); }

private:
    // Reached from the destructor even if follow() was never called, so it has to cope with an
    // empty m_registry.
    void leave();

    // Not owned: this is the object that holds the registration as a member, so it outlives it.
    Orvenna::Worksurface::ISoftwareSerialMessageHandler *m_control;
    // Shared ownership keeps the registry alive for as long as the control is entered in it, so
    // leaving still has a valid object to talk to even if the connection has gone first.
    std::shared_ptr<Orvenna::Worksurface::ISoftwareControllerConnection> m_registry;
};

// The far end of a software section link: one QML object per element.
class SurfaceControlBase : public QObject,
                           public QQmlParserStatus,
                           public Orvenna::Worksurface::ISoftwareSerialMessageHandler
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(SurfaceConnection *connection READ connection WRITE setConnection)
    Q_PROPERTY(int sectionIndex READ sectionIndex WRITE setSectionIndex NOTIFY sectionIndexChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    // The parent gives the usual QObject ownership. No connection exists yet, so a new control is
    // not registered anywhere.
    explicit SurfaceControlBase(QObject *parent = nullptr) : QObject(parent), m_registration(this) {}

    // Turns null by itself when the connection object is destroyed, because the member is a
    // QPointer. The property has no NOTIFY signal, so a QML binding that reads it does not follow
    // later changes.
    SurfaceConnection *connection() const { return m_connection; }
    void setConnection(SurfaceConnection *connection);
    int sectionIndex() const { return m_sectionIndex; }
    void setSectionIndex(int sectionIndex);
    int index() const { return m_index; }
    void setIndex(int index);
    bool active() const { return m_active; }
    void setActive(bool active);

    void classBegin() override {}
    // Empty rather than pure, so that a control with nothing to do at completion need not define
    // it; FaderControl overrides it.
    void componentComplete() override {}

signals:
    void sectionIndexChanged();
    void indexChanged();
    void activeChanged();

protected:
    // This and the two hooks below are pure, so they must not be called from this class's
    // constructor or destructor, where the derived part does not exist.
    virtual uint8_t elementId() const = 0;
    virtual void replayState() = 0;
    virtual void applyActiveState() = 0;

    void send(const Orvenna::Worksurface::SerialMessage &message);
    void replay(uint8_t type, uint8_t deviceId);
    // Whether a frame from the plug-in is for this control's section (and the control is active).
    bool accepts(uint8_t sectionIndex, bool needsActive = true) const
    {
        // The index is an int for QML but one byte in the frame, hence the cast: 2 matches section
        // 2, and the unset 255 matches only frames addressed to 255. With m_sectionIndex 2 and
        // m_active false, accepts(2) is false while accepts(2, false) is true, which lets a
        // handler still take chosen frames when inactive.
        return sectionIndex == uint8_t(m_sectionIndex) && (!needsActive || m_active);
    }

private:
    // A guarded pointer, not an owning one: the connection belongs to someone else and may be
    // destroyed before the control.
    QPointer<SurfaceConnection> m_connection;
    // Declared after m_connection, so it is destroyed first and the control leaves the registry
    // while its other base members are still intact.
    ControllerRegistration m_registration;
    int m_sectionIndex = 255;
    int m_index = 255;
    // Active from the start, so a control whose active property is never assigned still passes the
    // check in accepts().
    bool m_active = true;
};

// A button together with its lamp: pressed can be written from QML, while brightness is read-only
// there.
class ButtonControl : public SurfaceControlBase
{
    Q_OBJECT
    Q_PROPERTY(ButtonBinding::ButtonType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY pressedChanged)
    Q_PROPERTY(int brightness READ brightness NOTIFY brightnessChanged)
public:
    using SurfaceControlBase::SurfaceControlBase;

    ButtonBinding::ButtonType type() const { return m_type; }
    void setType(ButtonBinding::ButtonType type);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);
    int brightness() const { return m_brightness; }

    bool handleSoftwareMessage(uint8_t sectionIndex,
                               const Orvenna::Worksurface::SerialMessage &message) override;

signals:
    void typeChanged();
    void pressedChanged();
    void brightnessChanged();

protected:
    uint8_t elementId() const override;
    void replayState() override;
    void applyActiveState() override;

private:
    // A second id beside elementId(), needed because button and lamp are separate elements on the
    // wire side too: SectionFactory creates an LED and a button under the same index.
    uint8_t lampId() const;

    ButtonBinding::ButtonType m_type = ButtonBinding::None;
    bool m_pressed = false;
    int m_brightness = 0;
};

// A fader with a 16-bit value from 0 to 65535 and a touch state kept apart from it, so a touch can
// be reported without a movement.
class FaderControl : public SurfaceControlBase
{
    Q_OBJECT
    Q_PROPERTY(FaderBinding::FaderType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(ushort value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool touched READ touched WRITE setTouched NOTIFY touchedChanged)
public:
    using SurfaceControlBase::SurfaceControlBase;

    FaderBinding::FaderType type() const { return m_type; }
    void setType(FaderBinding::FaderType type);
    ushort value() const { return m_value; }
    void setValue(ushort value);
    bool touched() const { return m_touched; }
    void setTouched(bool touched);

    bool handleSoftwareMessage(uint8_t sectionIndex,
                               const Orvenna::Worksurface::SerialMessage &message) override;
    // The QML engine calls this after the object's initial properties are assigned, so type,
    // section and index can be relied on together here, whatever order QML lists them in. An
    // object created from plain C++ does not get this call.
    void componentComplete() override;

signals:
    void typeChanged();
    void valueChanged();
    void touchedChanged();

protected:
    uint8_t elementId() const override;
    void replayState() override;
    void applyActiveState() override;

private:
    bool store(ushort value);

    FaderBinding::FaderType m_type = FaderBinding::None;
    ushort m_value = 0;
    bool m_touched = false;
};

// A rotary with independent touch and press states and a colour that QML can only read. No
// position is kept, because turning is passed on as relative steps.
class RotaryControl : public SurfaceControlBase
{
    Q_OBJECT
    Q_PROPERTY(RotaryBinding::RotaryType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool touched READ touched WRITE setTouched NOTIFY touchedChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY pressedChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
public:
    using SurfaceControlBase::SurfaceControlBase;

    RotaryBinding::RotaryType type() const { return m_type; }
    void setType(RotaryBinding::RotaryType type);
    bool touched() const { return m_touched; }
    void setTouched(bool touched);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);
    QColor color() const { return m_color; }

    // The sign gives the direction. One call can carry -128 to 127, so a larger turn has to be
    // split into several calls.
    Q_INVOKABLE void rotate(qint8 amount);

    bool handleSoftwareMessage(uint8_t sectionIndex,
                               const Orvenna::Worksurface::SerialMessage &message) override;

signals:
    void typeChanged();
    void touchedChanged();
    void pressedChanged();
    void colorChanged();

protected:
    uint8_t elementId() const override;
    void replayState() override;
    void applyActiveState() override;

private:
    RotaryBinding::RotaryType m_type = RotaryBinding::None;
    bool m_touched = false;
    bool m_pressed = false;
    QColor m_color = Qt::black;
};

// A pot which, unlike RotaryControl, keeps an absolute position that QML can write.
class PotControl : public SurfaceControlBase
{
    Q_OBJECT
    Q_PROPERTY(PotBinding::PotType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY positionChanged)
public:
    using SurfaceControlBase::SurfaceControlBase;

    PotBinding::PotType type() const { return m_type; }
    void setType(PotBinding::PotType type);
    QColor color() const { return m_color; }
    int position() const { return m_position; }
    void setPosition(int position);

    bool handleSoftwareMessage(uint8_t sectionIndex,
                               const Orvenna::Worksurface::SerialMessage &message) override;

signals:
    void typeChanged();
    void colorChanged();
    void positionChanged();

protected:
    uint8_t elementId() const override;
    void replayState() override;
    void applyActiveState() override;

private:
    void sendValue();

    PotBinding::PotType m_type = PotBinding::None;
    // Starts white, where RotaryControl and RgbLedControl start black, so an untouched pot is
    // visible before a colour has been set.
    QColor m_color = Qt::white;
    int m_position = 0;
};

// A display-only element: apart from the type, QML can write nothing specific to it, and only
// reads the colour.
class RgbLedControl : public SurfaceControlBase
{
    Q_OBJECT
    Q_PROPERTY(RgbLedBinding::RgbLedType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
public:
    using SurfaceControlBase::SurfaceControlBase;

    RgbLedBinding::RgbLedType type() const { return m_type; }
    void setType(RgbLedBinding::RgbLedType type);
    QColor color() const { return m_color; }

    bool handleSoftwareMessage(uint8_t sectionIndex,
                               const Orvenna::Worksurface::SerialMessage &message) override;

signals:
    void typeChanged();
    void colorChanged();

protected:
    uint8_t elementId() const override;
    void replayState() override;
    void applyActiveState() override;

private:
    RgbLedBinding::RgbLedType m_type = RgbLedBinding::None;
    QColor m_color = Qt::black;
};

// Level and peak are separate read-only values with their own signals, so a view can redraw one
// without the other. The type property is called meterType here, yet its change signal is
// typeChanged like in the other controls.
class MeterControl : public SurfaceControlBase
{
    Q_OBJECT
    Q_PROPERTY(MeterBinding::MeterType meterType READ meterType WRITE setMeterType NOTIFY typeChanged)
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    Q_PROPERTY(int peak READ peak NOTIFY peakChanged)
public:
    using SurfaceControlBase::SurfaceControlBase;

    MeterBinding::MeterType meterType() const { return m_type; }
    void setMeterType(MeterBinding::MeterType type);
    int value() const { return m_value; }
    int peak() const { return m_peak; }

    bool handleSoftwareMessage(uint8_t sectionIndex,
                               const Orvenna::Worksurface::SerialMessage &message) override;

signals:
    void typeChanged();
    void valueChanged();
    void peakChanged();

protected:
    uint8_t elementId() const override;
    void replayState() override;
    void applyActiveState() override;

private:
    MeterBinding::MeterType m_type = MeterBinding::None;
    int m_value = 0;
    int m_peak = 0;
};

// A simulated section: answers pings with its temperature and ends calibrations.
class SectionControl : public QObject,
                       public QQmlParserStatus,
                       public Orvenna::Worksurface::ISoftwareSerialMessageHandler
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(SurfaceConnection *connection READ connection WRITE setConnection)
    Q_PROPERTY(int sectionIndex READ sectionIndex WRITE setSectionIndex NOTIFY sectionIndexChanged)
    Q_PROPERTY(bool calibrating READ calibrating NOTIFY calibratingChanged)
    Q_PROPERTY(int temperature READ temperature WRITE setTemperature NOTIFY temperatureChanged)
public:
    // Not derived from SurfaceControlBase, since a section has no element id, index or active
    // flag; it therefore carries its own connection and registration.
    explicit SectionControl(QObject *parent = nullptr) : QObject(parent), m_registration(this) {}

    SurfaceConnection *connection() const { return m_connection; }
    void setConnection(SurfaceConnection *connection);
    int sectionIndex() const { return m_sectionIndex; }
    void setSectionIndex(int sectionIndex);
    bool calibrating() const { return m_calibrating; }
    int temperature() const { return m_temperature; }
    void setTemperature(int temperature);

    // Called from QML, because calibrating itself has no WRITE accessor and cannot simply be set
    // to false there.
    Q_INVOKABLE void stopCalibration();

    bool handleSoftwareMessage(uint8_t sectionIndex,
                               const Orvenna::Worksurface::SerialMessage &message) override;

    void classBegin() override {}
    void componentComplete() override {}

signals:
    void sectionIndexChanged();
    void calibratingChanged();
    void temperatureChanged();

private:
    QPointer<SurfaceConnection> m_connection;
    // As in SurfaceControlBase, declared after m_connection so that it is destroyed before it.
    ControllerRegistration m_registration;
    int m_sectionIndex = 255;
    bool m_calibrating = false;
    int m_temperature = 20;
};
