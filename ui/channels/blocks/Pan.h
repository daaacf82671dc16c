#pragma once

#include <QObject>

namespace Orvenna::Core {
class IPanner;
}

namespace UserInterface {

// The panner; QML sees the balance as -100 (left) .. +100 (right).
class Pan : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float balance READ balance WRITE setBalance NOTIFY balanceChanged)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)
    Q_PROPERTY(float lcrBlend READ lcrBlend WRITE setLcrBlend NOTIFY lcrBlendChanged)
    Q_PROPERTY(float lrmSendGain READ lrmSendGain WRITE setLrmSendGain NOTIFY lrmSendGainChanged)

public:
    Pan(Orvenna::Core::IPanner *panner, QObject *parent);

    float balance() const;
    void setBalance(float balance);
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);
    float lcrBlend() const;
    void setLcrBlend(float blend);
    float lrmSendGain() const;
    void setLrmSendGain(float gain);

    Q_INVOKABLE void setLcrBlendToDefault();

public slots:
    // Centre, hard right, hard left, centre; any other position returns to centre.
    void toggleBalance();

signals:
    void balanceChanged();
    void safeEnabledChanged();
    void lcrBlendChanged();
    void lrmSendGainChanged();

private:
    Orvenna::Core::IPanner *const m_panner;
};

} // namespace UserInterface
