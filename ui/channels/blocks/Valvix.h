#pragma once

#include <QObject>

namespace OrvennaCore {
class IValvix;
}

namespace UserInterface {

class StereoMeter;

// The tube stage. The bias is cached as a float so a rotary moves through fractions while the
// core steps in whole units.
class Valvix : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(float bias READ bias WRITE setBias NOTIFY biasChanged)
    Q_PROPERTY(float drive READ drive WRITE setDrive NOTIFY driveChanged)
    Q_PROPERTY(UserInterface::StereoMeter *meter READ meter CONSTANT)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    Valvix(OrvennaCore::IValvix *valvix, StereoMeter *meter, QObject *parent);

    bool enabled() const;
    void setEnabled(bool enabled);
    float bias() const { return m_bias; }
    void setBias(float bias);
    float drive() const;
    void setDrive(float drive);
    StereoMeter *meter() const { return m_meter; }
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);

signals:
    void enabledChanged();
    void biasChanged();
    void driveChanged();
    void safeEnabledChanged();

private:
    void resynchroniseBias(int bias);

    OrvennaCore::IValvix *const m_valvix;
    StereoMeter *const m_meter;
    float m_bias;
};

} // namespace UserInterface
