#pragma once

#include <QObject>

namespace OrvennaCore {
class IHeadphoneController;
}

namespace UserInterface {

// The headphone trim in dB; the controller keeps the value.
class Headphones : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float trim READ trim WRITE setTrim NOTIFY trimChanged)

public:
    Headphones(OrvennaCore::IHeadphoneController *controller, QObject *parent);

    float trim() const;
    void setTrim(float trim);

signals:
    void trimChanged(float newTrim);

private:
    OrvennaCore::IHeadphoneController *const m_controller;
};

} // namespace UserInterface
