/*
 * Declares the QML-facing bindings for rotaries, buttons, LEDs, pots, meters and RGB LEDs. Each
 * stores the wanted state itself, so properties can be set and read with no surface running, and
 * holds only a weak pointer to the handle that reaches the hardware element. BindingBase decides
 * when to look the element up again, and each class's updateBinding does the lookup. Their
 * destructors call releaseOnDestruction, so that the handle can be let go while that override
 * still exists.
 */
#pragma once

#include "elements/BindingBase.h"
#include "elements/ElementHandles.h"

#include <QColor>

#include <memory>

// Flash settings as a small object of their own, shared in form by rotary and LED bindings. It
// only stores and signals; the owning binding forwards the values.
class FlashInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
public:
    using QObject::QObject;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int interval() const { return m_interval; }
    void setInterval(int interval);

signals:
    void enabledChanged();
    void intervalChanged();

private:
    bool m_enabled = false;
    // Passed on to handles whose parameter is in milliseconds.
    int m_interval = 0;
};

// Binds a rotary's touch, press and turn signals, its color and its flashing. With Global scope it
// first offers itself to the surface as the rotary's global target, and the answer decides whether
// it also takes a handle.
class RotaryBinding : public BindingBase, public Orvenna::Worksurface::IGlobalRotaryBindingTarget
{
    Q_OBJECT
    Q_PROPERTY(RotaryType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool touched READ touched NOTIFY touchedChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(FlashInfo *flash READ flash CONSTANT)
    Q_PROPERTY(RotaryScope scope READ scope WRITE setScope NOTIFY scopeChanged)
public:
    // The numbers are passed on as the plain int kind that ElementIds turns into a device id, so
    // renumbering would select other elements. The type enums of the other bindings are used the
    // same way.
    enum RotaryType
    {
        None = 0,
        UnderScreen = 1,
        SideRotary = 2
    };
    Q_ENUM(RotaryType)
    enum RotaryScope
    {
        // Local takes the rotary directly when active; Global goes through bindGlobalRotary first.
        Local = 0,
        Global = 1
    };
    Q_ENUM(RotaryScope)

    explicit RotaryBinding(QObject *parent = nullptr);
    ~RotaryBinding() override;

    RotaryType type() const { return m_type; }
    void setType(RotaryType type);
    // Read live from the handle and not cached, so it is false whenever no rotary is bound.
    bool touched() const;
    bool pressed() const;
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    FlashInfo *flash() const { return m_flash; }
    RotaryScope scope() const { return m_scope; }
    void setScope(RotaryScope scope);

    // Lets the holder of a global target have it bind again. It goes straight to updateBinding,
    // without the completed check in updateIfCompleted.
    void bind() override { updateBinding(); }

signals:
    void typeChanged();
    void touchedChanged();
    void pressedChanged();
    void colorChanged();
    void rotaryRotated(int value);
    void flashIntervalChanged();
    void scopeChanged();

private slots:
    void sendRotaryFlashEnabled();
    void sendRotaryFlashInterval();

protected:
    void updateBinding() override;

private:
    void sendColor();
    void withdrawGlobalTarget();

    // A copy of what was registered. The binding's own type, section, index or connection may have
    // changed by the time it withdraws, and the old rotary must still be found.
    struct Registration
    {
        QPointer<SurfaceConnection> connection;
        // Not guarded, so it is compared with the connection's current surface before it is
        // dereferenced.
        Orvenna::Worksurface::Surface *surface = nullptr;
        int type = 0;
        int sectionIndex = 0;
        int index = 0;
    };

    RotaryType m_type = None;
    // Weak, because the component owns the handle and may drop it when another binding takes the
    // element.
    std::weak_ptr<Orvenna::Worksurface::RotaryHandle> m_handle;
    // Created with this binding as QObject parent, which deletes it; no delete is needed.
    FlashInfo *m_flash;
    QColor m_color = Qt::black;
    RotaryScope m_scope = Local;
    // Where this binding stands as a rotary's global target, so that it can withdraw.
    std::unique_ptr<Registration> m_registration;
};

// Passes a button's presses and releases to QML. It keeps no pressed state of its own, and takes a
// handle only while active.
class ButtonBinding : public BindingBase
{
    Q_OBJECT
    Q_PROPERTY(ButtonType type READ type WRITE setType NOTIFY typeChanged)
public:
    enum ButtonType
    {
        None = 0,
        Mute = 1,
        Solo = 2,
        MasterMute = 3,
        MasterSolo = 4,
        NextSnapsthot = 5,
        PreviousSnapshot = 6,
        LayerUp = 7,
        LayerDown = 8,
        Spillset = 9,
        Overview = 10,
        UnderscreenRotary = 11,
        SideRotary = 12
    };
    Q_ENUM(ButtonType)

    using BindingBase::BindingBase;
    ~ButtonBinding() override;

    ButtonType type() const { return m_type; }
    void setType(ButtonType type);

signals:
    void typeChanged();
    void buttonPressed();
    void buttonReleased();

protected:
    void updateBinding() override;

private:
    ButtonType m_type = None;
    std::weak_ptr<Orvenna::Worksurface::ButtonHandle> m_handle;
};

// Drives an LED's on state, brightness and flashing. The stored values are sent in full when a
// handle is obtained, and singly as they change.
class LedBinding : public BindingBase
{
    Q_OBJECT
    Q_PROPERTY(LedType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(int brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(FlashInfo *flash READ flash CONSTANT)
public:
    enum LedType
    {
        None = 0,
        MuteButton = 1,
        SoloButton = 2,
        MasterMuteButton = 3,
        MasterSoloButton = 4,
        NextSnapsthotButton = 5,
        PreviousSnapshotButton = 6,
        LayerUpButton = 7,
        LayerDownButton = 8,
        SpillsetButton = 9,
        OverviewButton = 10
    };
    Q_ENUM(LedType)

    explicit LedBinding(QObject *parent = nullptr);
    ~LedBinding() override;

    LedType type() const { return m_type; }
    void setType(LedType type);
    bool on() const { return m_on; }
    void setOn(bool on);
    int brightness() const { return m_brightness; }
    void setBrightness(int brightness);
    FlashInfo *flash() const { return m_flash; }

signals:
    void typeChanged();
    void onChanged();
    void brightnessChanged();

private slots:
    void sendLedFlashEnabled();
    void sendLedFlashInterval();

protected:
    void updateBinding() override;

private:
    void sendAll();

    LedType m_type = None;
    std::weak_ptr<Orvenna::Worksurface::LedHandle> m_handle;
    bool m_on = false;
    // Stays within 0 to 255 through the clamp in setBrightness.
    int m_brightness = 255;
    FlashInfo *m_flash;
};

// Reports a pot's position as a converted level and as a proportion, and sets the color of its
// LED. Neither lookup nor matching depends on the index.
class PotBinding : public BindingBase
{
    Q_OBJECT
    Q_PROPERTY(PotType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    enum PotType
    {
        None = 0,
        Headphone = 1
    };
    Q_ENUM(PotType)

    using BindingBase::BindingBase;
    ~PotBinding() override;

    PotType type() const { return m_type; }
    void setType(PotType type);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // Static and free of state, so it can be used without a bound pot.
    static float potPositionTodB(int position);

signals:
    void typeChanged();
    void colorChanged();
    void potTurned(float value, float proportion);

private slots:
    // Serves both as the slot for pot changes and as the direct call that reports the position on
    // binding.
    void convertPotValueToUiScaleAndInformPotHasBeenTurned(ushort position);

protected:
    void updateBinding() override;

private:
    void sendColor();

    PotType m_type = None;
    std::weak_ptr<Orvenna::Worksurface::PotHandle> m_handle;
    QColor m_color = Qt::transparent;
    // The last value passed to potTurned, against which new ones are filtered.
    float m_lastReported = 0.0f;
};

// Sends a level and a peak to one of the master meters. Both are brought into the range 135 to 255
// when set, so the getters may return another number than the one given.
class MeterBinding : public BindingBase
{
    Q_OBJECT
    Q_PROPERTY(MeterType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(int peak READ peak WRITE setPeak NOTIFY peakChanged)
public:
    enum MeterType
    {
        None = 0,
        MasterLeft = 1,
        MasterRight = 2
    };
    Q_ENUM(MeterType)

    using BindingBase::BindingBase;
    ~MeterBinding() override;

    MeterType type() const { return m_type; }
    void setType(MeterType type);
    int level() const { return m_level; }
    void setLevel(int level);
    int peak() const { return m_peak; }
    void setPeak(int peak);

signals:
    void typeChanged();
    void levelChanged();
    void peakChanged();

protected:
    void updateBinding() override;

private:
    MeterType m_type = None;
    std::weak_ptr<Orvenna::Worksurface::MeterHandle> m_handle;
    // Starts at the lowest value the setters can produce, so setting a lower level first counts as
    // no change.
    int m_level = 135;
    int m_peak = 135;
};

// Holds a color for an RGB LED and sends it when it changes and after each update that has a
// handle.
class RgbLedBinding : public BindingBase
{
    Q_OBJECT
    Q_PROPERTY(RgbLedType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    enum RgbLedType
    {
        None = 0,
        UnderscreenRotaryButton = 1,
        SideRotaryButton = 2,
        NameLogo = 3,
        MainLogo = 4,
        HeadphoneLogo = 5,
        SnapshotLogo = 6,
        DashboardLogo = 7,
        OverviewLogo = 8
    };
    Q_ENUM(RgbLedType)

    using BindingBase::BindingBase;
    ~RgbLedBinding() override;

    RgbLedType type() const { return m_type; }
    void setType(RgbLedType type);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

signals:
    void typeChanged();
    void colorChanged();

protected:
    void updateBinding() override;

private:
    RgbLedType m_type = None;
    std::weak_ptr<Orvenna::Worksurface::RgbLedHandle> m_handle;
    QColor m_color = Qt::black;
};
