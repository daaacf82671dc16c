#pragma once

#include <QObject>
#include <QPointer>

namespace OrvennaCore {
class ISoloController;
}

namespace UserInterface {

// The core solo controller as QML reads it ("soloController").
class SoloController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool altSourceIsNotMono READ altSourceIsNotMono NOTIFY altSourceIsNotMonoChanged)

public:
    SoloController(OrvennaCore::ISoloController *controller, QObject *parent = nullptr);

    // False once the core controller is gone.
    bool altSourceIsNotMono() const;

signals:
    void altSourceIsNotMonoChanged();

private:
    const QPointer<OrvennaCore::ISoloController> m_controller;
};

} // namespace UserInterface
