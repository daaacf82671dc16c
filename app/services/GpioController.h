#pragma once

#include <QObject>

#include <memory>

namespace Orvenna::Core {
class IGpioController;
}

namespace Orvenna::UI {

// The console's general-purpose input and output as QML sees them ("gpio").
class GpioController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool input READ input CONSTANT)
    Q_PROPERTY(bool output READ output WRITE setOutput NOTIFY outputChanged)
public:
    GpioController(std::shared_ptr<Orvenna::Core::IGpioController> controller, QObject *parent = nullptr);

    bool input() const;
    bool output() const;
    void setOutput(bool on);
    // A general-purpose input fired: recalls the snapshot the session's trigger setting names.
    Q_INVOKABLE void gpiTriggered();

signals:
    void outputChanged();

private:
    const std::shared_ptr<Orvenna::Core::IGpioController> m_controller;
};

} // namespace Orvenna::UI
