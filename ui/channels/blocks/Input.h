/*
 * Declares the object through which the interface reads and changes a channel's input stage. Its
 * settings live in the core input, so bindings refresh only if something forwards the core's
 * signals to the ones declared here, which InputFactory does. The meter is fixed at construction
 * and therefore CONSTANT. A new object assumes mono until setStereo() is called.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {
class IInput;
}

namespace UserInterface {

class StereoMeter;

// The input stage of a channel: trim, delay, balance, width, polarity and gain tracking.
class Input : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float trim READ trim WRITE setTrim NOTIFY trimChanged)
    Q_PROPERTY(bool gainTrackingEnabled READ gainTrackingEnabled WRITE setGainTrackingEnabled NOTIFY
                   gainTrackingEnabledChanged)
    Q_PROPERTY(float delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool delayEnabled READ delayEnabled WRITE setDelayEnabled NOTIFY delayEnabledChanged)
    Q_PROPERTY(float balance READ balance WRITE setBalance NOTIFY balanceChanged)
    Q_PROPERTY(float width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(Polarity polarity READ polarity WRITE setPolarity NOTIFY polarityChanged)
    Q_PROPERTY(QString polarityName READ polarityName NOTIFY polarityChanged)
    Q_PROPERTY(UserInterface::StereoMeter *meter READ meter CONSTANT)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    // Cast straight to and from the core's InputPolarity, so the numbers must agree with it.
    // Values 0 and 1 apply to both sides alike and must stay first, because the mono toggle steps
    // through just these two.
    enum Polarity
    {
        NotReversed = 0,
        LeftAndRightReversed = 1,
        LeftReversed = 2,
        RightReversed = 3,
    };
    Q_ENUM(Polarity)

    Input(OrvennaCore::IInput *input, StereoMeter *meter, QObject *parent);

    float trim() const;
    void setTrim(float trim);
    bool gainTrackingEnabled() const;
    void setGainTrackingEnabled(bool enabled);
    float delay() const;
    void setDelay(float delay);
    bool delayEnabled() const;
    void setDelayEnabled(bool enabled);
    float balance() const;
    void setBalance(float balance);
    float width() const;
    void setWidth(float width);
    Polarity polarity() const;
    void setPolarity(Polarity polarity);
    // Derived from the polarity, which is why the property shares polarityChanged().
    QString polarityName() const;
    StereoMeter *meter() const { return m_meter; }
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);

    // Told by the channel wrapper; a mono channel cannot keep a one-sided polarity.
    void setStereo(bool stereo);

    // Moves to the next polarity and wraps around at the end of the range the channel allows.
    Q_INVOKABLE void togglePolarity();
    Q_INVOKABLE void setBalanceToDefault();
    Q_INVOKABLE void setWidthToDefault();

signals:
    void trimChanged();
    void gainTrackingEnabledChanged();
    void delayChanged();
    void delayEnabledChanged();
    void balanceChanged();
    void widthChanged();
    void polarityChanged();
    void safeEnabledChanged();

private:
    // Not deleted here; it must stay valid for as long as the accessors are used.
    OrvennaCore::IInput *const m_input;
    StereoMeter *const m_meter;
    // While false, togglePolarity() alternates between values 0 and 1.
    bool m_stereo = false;
};

} // namespace UserInterface
