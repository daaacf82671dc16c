/*
 * Forwards trim reads and writes to the headphone controller; without one, reads give 0 and writes
 * are dropped.
 */
#include "ui/io/iotree/Headphones.h"

#include "model/io/IHeadphoneController.h"

namespace UserInterface {

Headphones::Headphones(OrvennaCore::IHeadphoneController *controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{}

float Headphones::trim() const
{
    return m_controller ? m_controller->trim() : 0.0f;
}

void Headphones::setTrim(float trim)
{
    if (m_controller)
        m_controller->setTrim(trim);
}

} // namespace UserInterface
