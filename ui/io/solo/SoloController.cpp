/*
 * Passes one flag of the core solo controller on to QML, together with its change signal.
 */
#include "ui/io/solo/SoloController.h"

#include "assembly/scopes/ISoloController.h"

namespace UserInterface {

SoloController::SoloController(OrvennaCore::ISoloController *controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{
    // A null controller is allowed: nothing is connected and the flag reads false.
    if (controller)
        connect(controller, &OrvennaCore::ISoloController::altSourceSocketModeChanged, this,
                &SoloController::altSourceIsNotMonoChanged);
}

bool SoloController::altSourceIsNotMono() const
{
    return m_controller && m_controller->altSourceIsNotMono();
}

} // namespace UserInterface
