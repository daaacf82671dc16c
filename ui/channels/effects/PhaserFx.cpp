/*
 * Connects the phaser's QML properties to the core object. Both directions hand the number on as
 * it is, with no copy kept here, so a getter called after a setter shows what the core made of the
 * value. Notifications travel the other way, from core signal to property signal.
 */
#include "ui/channels/effects/PhaserFx.h"

#include "model/effects/IPhaserFx.h"

namespace UserInterface {

PhaserFx::PhaserFx(OrvennaCore::IPhaserFx *fx, QObject *parent) : AbstractFx(parent), m_fx(fx)
{
    // One connection for each property: without it, writes would still reach the core but bindings
    // would keep showing the old value.
    connect(fx, &OrvennaCore::IPhaserFx::dryWetMixChanged, this, &PhaserFx::dryWetMixChanged);
    connect(fx, &OrvennaCore::IPhaserFx::modulationRateChanged, this, &PhaserFx::modulationRateChanged);
    connect(fx, &OrvennaCore::IPhaserFx::modulationDepthChanged, this, &PhaserFx::modulationDepthChanged);
    connect(fx, &OrvennaCore::IPhaserFx::offsetChanged, this, &PhaserFx::offsetChanged);
    connect(fx, &OrvennaCore::IPhaserFx::feedbackChanged, this, &PhaserFx::feedbackChanged);
    connect(fx, &OrvennaCore::IPhaserFx::stagesChanged, this, &PhaserFx::stagesChanged);
}

float PhaserFx::dryWetMix() const
{
    return m_fx->dryWetMix();
}

void PhaserFx::setDryWetMix(float value)
{
    m_fx->setDryWetMix(value);
}

float PhaserFx::modulationRate() const
{
    return m_fx->modulationRate();
}

void PhaserFx::setModulationRate(float value)
{
    m_fx->setModulationRate(value);
}

float PhaserFx::modulationDepth() const
{
    return m_fx->modulationDepth();
}

void PhaserFx::setModulationDepth(float value)
{
    m_fx->setModulationDepth(value);
}

float PhaserFx::offset() const
{
    return m_fx->offset();
}

void PhaserFx::setOffset(float value)
{
    m_fx->setOffset(value);
}

float PhaserFx::feedback() const
{
    return m_fx->feedback();
}

void PhaserFx::setFeedback(float value)
{
    m_fx->setFeedback(value);
}

float PhaserFx::stages() const
{
    return m_fx->stages();
}

void PhaserFx::setStages(float value)
{
    // Handled as a float like the other parameters, with no rounding in this method.
    m_fx->setStages(value);
}

void PhaserFx::reset()
{
    // Only the core knows the defaults, and its signals tell the UI which parameters moved.
    m_fx->reset();
}

} // namespace UserInterface
