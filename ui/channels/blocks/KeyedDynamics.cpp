/*
 * Translates the keyed section between the interface and the core object that stores its mode and
 * switches. The processor, side-chain and filter wrappers are only held and handed out, not used
 * here. Setters write to the core and emit nothing.
 */
#include "ui/channels/blocks/KeyedDynamics.h"

#include "model/blocks/IKeyedDynamics.h"

namespace UserInterface {

KeyedDynamics::KeyedDynamics(OrvennaCore::IKeyedDynamics *dynamics, DynamicsProcessor *processor,
                             ReceiverSocket *sideChain, Passband *passBand, QObject *parent)
    : QObject(parent), m_dynamics(dynamics), m_processor(processor), m_sideChain(sideChain),
      m_passBand(passBand)
{}

KeyedDynamics::KeyedDynamicsMode KeyedDynamics::mode() const
{
    switch (m_dynamics->mode()) {
    case OrvennaCore::KeyedCompressorMode:
        return KeyedCompressor;
    case OrvennaCore::DuckerMode:
        return Ducker;
    // Gate mode lands here together with any unknown value; modeName() tells them apart by giving
    // the unknown one an empty name.
    default:
        return Gate;
    }
}

void KeyedDynamics::setMode(int mode)
{
    // Accepts 0 to 2 and silently ignores the rest, such as -1 or 3. The number goes to the core
    // unconverted, so both enums must agree.
    if (mode < KeyedCompressor || mode > Ducker)
        return;
    m_dynamics->setMode(mode);
}

QString KeyedDynamics::modeName() const
{
    if (!m_dynamics)
        return QString();
    switch (m_dynamics->mode()) {
    case OrvennaCore::KeyedCompressorMode:
        return tr("Comp");
    case OrvennaCore::GateMode:
        return tr("Gate");
    case OrvennaCore::DuckerMode:
        return tr("Ducker");
    default:
        return QString();
    }
}

bool KeyedDynamics::enabled() const
{
    return m_dynamics->enabled();
}

void KeyedDynamics::setEnabled(bool enabled)
{
    m_dynamics->setEnabled(enabled);
}

bool KeyedDynamics::safeEnabled() const
{
    return m_dynamics->isSafeEnabled();
}

void KeyedDynamics::setSafeEnabled(bool safe)
{
    m_dynamics->setSafeEnabled(safe);
}

bool KeyedDynamics::sideChainEnabled() const
{
    return m_dynamics->sideChainEnabled();
}

void KeyedDynamics::setSideChainEnabled(bool enabled)
{
    m_dynamics->setSideChainEnabled(enabled);
}

void KeyedDynamics::clear()
{
    m_dynamics->setDefaults();
}

} // namespace UserInterface
