/*
 * Declares the QML side of a motor fader and its lock settings. Values and the lock are kept in
 * dB, whereas detent and backstop are kept as link positions and converted when read. The binding
 * remembers its whole state with or without a fader, and updateBinding sends it once a handle is
 * obtained. A move is reported only through the faderMoved signal and does not change value, so
 * the owner decides whether to feed it back.
 */
#pragma once

#include "elements/BindingBase.h"
#include "elements/ElementHandles.h"
#include "elements/ResponseCurve.h"

#include <memory>

// Holds the lock settings for QML and only announces changes; FaderBinding listens and does the
// sending.
class FaderLockInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(float value READ value WRITE setValue NOTIFY valueChanged)
public:
    using QObject::QObject;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Kept in dB and converted by the binding each time it is sent, using the conversion mode in
    // force at that moment.
    float value() const { return m_value; }
    void setValue(float value);

signals:
    void enabledChanged();
    void valueChanged();

private:
    bool m_enabled = false;
    float m_value = -150.0f;
};

// Drives a section's motor fader from a dB value and reports its moves in dB.
class FaderBinding : public BindingBase
{
    Q_OBJECT
    Q_PROPERTY(FaderType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(FaderMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(ResponseCurve::ConversionMode conversionMode READ conversionMode WRITE setConversionMode NOTIFY
                   conversionModeChanged)
    Q_PROPERTY(FaderLockInfo *lock READ lock CONSTANT)
    Q_PROPERTY(float value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(float detent READ detent WRITE setDetent NOTIFY detentChanged)
    Q_PROPERTY(float backstop READ backstop WRITE setBackstop NOTIFY backstopChanged)
    Q_PROPERTY(bool touched READ touched NOTIFY faderTouched)
    Q_PROPERTY(QObject *touchTarget READ touchTarget WRITE setTouchTarget NOTIFY touchTargetChanged)
public:
    // The numbers must equal those in ElementIds' FaderType, since the type is handed on unchanged
    // to look up the fader.
    enum FaderType
    {
        None = 0,
        Fader = 1,
        MasterFader = 2
    };
    Q_ENUM(FaderType)
    enum FaderMode
    {
        Free = 0,
        Protected = 1
    };
    Q_ENUM(FaderMode)

    explicit FaderBinding(QObject *parent = nullptr);
    ~FaderBinding() override;

    static float MaxFaderdBValue() { return 10.0f; }
    static float MinFaderdBValue() { return -150.0f; }

    FaderType type() const { return m_type; }
    void setType(FaderType type);
    FaderMode mode() const { return m_mode; }
    void setMode(FaderMode mode);
    ResponseCurve::ConversionMode conversionMode() const { return m_conversionMode; }
    void setConversionMode(ResponseCurve::ConversionMode mode);
    FaderLockInfo *lock() const { return m_lock; }
    float value() const { return m_value; }
    void setValue(float value);
    float detent() const;
    void setDetent(float dB);
    float backstop() const;
    void setBackstop(float dB);
    // Asks the handle on each call instead of caching, and is false without one.
    bool touched() const;
    QObject *touchTarget() const { return m_touchTarget; }
    void setTouchTarget(QObject *target);

    // Takes a fresh handle even if type, section and index are unchanged, which updateBinding
    // alone would not do.
    Q_INVOKABLE void rebind();

signals:
    void typeChanged();
    void modeChanged();
    void conversionModeChanged();
    void valueChanged();
    void detentChanged();
    void backstopChanged();
    void faderMoved(float value);
    void faderTouched(bool touched);
    void touchTargetChanged();

private slots:
    void convertFaderValueToValueAndInformFaderMove(ushort position);
    void informTouchTarget(bool touched);
    void sendLockEnabled();
    void sendLockValue();

protected:
    // Safe to repeat with nothing changed: a matching handle is kept and the values are sent
    // again.
    void updateBinding() override;

private:
    void sendEverything();
    void sendMode();
    void sendValue();
    void sendDetent();
    void sendBackstop();
    uint16_t toPosition(float dB) const { return ResponseCurve::convertdBtoLinear(dB, m_conversionMode); }

    FaderType m_type = None;
    FaderMode m_mode = Protected;
    ResponseCurve::ConversionMode m_conversionMode = ResponseCurve::Default;
    // Weak because the fader owns the handle; if the element drops it, lock gives null and the
    // send methods do nothing.
    std::weak_ptr<Orvenna::Worksurface::FaderHandle> m_handle;
    // Becomes null by itself when the target is destroyed, so the null checks before each call
    // suffice.
    QPointer<QObject> m_touchTarget;
    // A child of the binding, which deletes it; the pointer stays the same for the binding's whole
    // life.
    FaderLockInfo *m_lock;
    float m_value = -150.0f;
    // A position, not dB. At 0 the snap to 0 dB in the move conversion is off.
    uint16_t m_detent = 0;
    uint16_t m_backstop = 0;
};
