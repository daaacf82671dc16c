#pragma once

#include <QObject>
#include <QString>

namespace UserInterface {

// One send of a matrix input to a matrix bus, as QML edits it.
class IMatrixBusSend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(float gain READ gain WRITE setGain NOTIFY gainChanged)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    using QObject::QObject;

    virtual QString name() const = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // dB; the core clamps to -90 .. +10.
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
    virtual bool safeEnabled() const = 0;
    virtual void setSafeEnabled(bool safe) = 0;

signals:
    void nameChanged();
    void enabledChanged(bool newValue);
    void gainChanged(float newValue);
    void safeEnabledChanged();
};

} // namespace UserInterface
