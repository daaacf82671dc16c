/*
 * Swaps either dynamics section and announces it only when the pointer differs.
 */
#include "ui/channels/blocks/Dynamics.h"

namespace UserInterface {

void Dynamics::setMultiDynamics(MultiDynamics *dynamics)
{
    if (dynamics == m_multiDynamics)
        return;
    // Stored before the signal, so a handler that reads the section back gets the new one.
    m_multiDynamics = dynamics;
    emit multiDynamicsChanged();
}

void Dynamics::setKeyedDynamics(KeyedDynamics *dynamics)
{
    if (dynamics == m_keyedDynamics)
        return;
    m_keyedDynamics = dynamics;
    emit keyedDynamicsChanged();
}

} // namespace UserInterface
