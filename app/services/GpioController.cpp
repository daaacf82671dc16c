/*
 * Passes reads, writes and triggers straight to the core controller and keeps no copy of the
 * state, so QML sees what the core holds.
 */
#include "app/services/GpioController.h"

#include "model/io/IGpioController.h"

namespace Orvenna::UI {

GpioController::GpioController(std::shared_ptr<Orvenna::Core::IGpioController> controller, QObject *parent)
    : QObject(parent), m_controller(std::move(controller))
{
    // The controller must not be null. setOutput emits nothing itself; QML hears of a change only
    // through this connection.
    connect(m_controller.get(), &Orvenna::Core::IGpioController::outputChanged, this,
            &GpioController::outputChanged);
}

bool GpioController::input() const
{
    return m_controller->input();
}

bool GpioController::output() const
{
    return m_controller->output();
}

void GpioController::setOutput(bool on)
{
    m_controller->setOutput(on);
}

void GpioController::gpiTriggered()
{
    m_controller->gpiTriggered();
}

} // namespace Orvenna::UI
