/*
 * Connects the flanger's QML properties to the core object. Values pass through in both directions
 * without scaling, clamping or caching, so the core alone decides what a getter answers. Its
 * change signals are forwarded as this object's own.
 */
#include "ui/channels/effects/FlangerFx.h"

#include "model/effects/IFlangerFx.h"

namespace UserInterface {

FlangerFx::FlangerFx(OrvennaCore::IFlangerFx *fx, QObject *parent) : AbstractFx(parent), m_fx(fx)
{
    // The setters emit nothing, so these connections are what refreshes a binding. A parameter
    // added later needs its own line here.
    connect(fx, &OrvennaCore::IFlangerFx::delayChanged, this, &FlangerFx::delayChanged);
    connect(fx, &OrvennaCore::IFlangerFx::feedbackChanged, this, &FlangerFx::feedbackChanged);
    connect(fx, &OrvennaCore::IFlangerFx::modulationRateChanged, this, &FlangerFx::modulationRateChanged);
    connect(fx, &OrvennaCore::IFlangerFx::modulationDepthChanged, this, &FlangerFx::modulationDepthChanged);
    connect(fx, &OrvennaCore::IFlangerFx::dryWetMixChanged, this, &FlangerFx::dryWetMixChanged);
}

float FlangerFx::delay() const
{
    return m_fx->delay();
}

void FlangerFx::setDelay(float value)
{
    // Whether or not the value is accepted, delay() reports what the core holds.
    m_fx->setDelay(value);
}

float FlangerFx::feedback() const
{
    return m_fx->feedback();
}

void FlangerFx::setFeedback(float value)
{
    m_fx->setFeedback(value);
}

float FlangerFx::modulationRate() const
{
    return m_fx->modulationRate();
}

void FlangerFx::setModulationRate(float value)
{
    m_fx->setModulationRate(value);
}

float FlangerFx::modulationDepth() const
{
    return m_fx->modulationDepth();
}

void FlangerFx::setModulationDepth(float value)
{
    m_fx->setModulationDepth(value);
}

float FlangerFx::dryWetMix() const
{
    return m_fx->dryWetMix();
}

void FlangerFx::setDryWetMix(float value)
{
    m_fx->setDryWetMix(value);
}

void FlangerFx::reset()
{
    // The defaults belong to the core; none are kept here.
    m_fx->reset();
}

} // namespace UserInterface
