/*
 * Passes the chorus parameters between the UI properties and a core effect object, holding no
 * values of its own. A setter only writes to the core; the change signal comes back through the
 * connections made in the constructor, so changes made elsewhere in the core reach the UI by the
 * same path.
 */
#include "ui/channels/effects/ChorusFx.h"

#include "model/effects/IChorusFx.h"

namespace UserInterface {

// The core object must not be null and has to outlive this wrapper, as each getter and setter goes
// straight to it.
ChorusFx::ChorusFx(OrvennaCore::IChorusFx *fx, QObject *parent) : AbstractFx(parent), m_fx(fx)
{
    connect(fx, &OrvennaCore::IChorusFx::dryWetMixChanged, this, &ChorusFx::dryWetMixChanged);
    connect(fx, &OrvennaCore::IChorusFx::leftDelayChanged, this, &ChorusFx::leftDelayChanged);
    connect(fx, &OrvennaCore::IChorusFx::rightDelayChanged, this, &ChorusFx::rightDelayChanged);
    connect(fx, &OrvennaCore::IChorusFx::feedbackChanged, this, &ChorusFx::feedbackChanged);
    connect(fx, &OrvennaCore::IChorusFx::leftModulationRateChanged, this,
            &ChorusFx::leftModulationRateChanged);
    connect(fx, &OrvennaCore::IChorusFx::leftModulationDepthChanged, this,
            &ChorusFx::leftModulationDepthChanged);
    connect(fx, &OrvennaCore::IChorusFx::modulationShapeChanged, this, &ChorusFx::modulationShapeChanged);
    connect(fx, &OrvennaCore::IChorusFx::widthChanged, this, &ChorusFx::widthChanged);
}

float ChorusFx::dryWetMix() const
{
    return m_fx->dryWetMix();
}

void ChorusFx::setDryWetMix(float value)
{
    m_fx->setDryWetMix(value);
}

float ChorusFx::leftDelay() const
{
    return m_fx->leftDelay();
}

void ChorusFx::setLeftDelay(float value)
{
    m_fx->setLeftDelay(value);
}

float ChorusFx::rightDelay() const
{
    return m_fx->rightDelay();
}

void ChorusFx::setRightDelay(float value)
{
    m_fx->setRightDelay(value);
}

float ChorusFx::feedback() const
{
    return m_fx->feedback();
}

void ChorusFx::setFeedback(float value)
{
    m_fx->setFeedback(value);
}

// Reads the core's single rate, although the property and its signal carry the left side's name.
float ChorusFx::leftModulationRate() const
{
    return m_fx->modulationRate();
}

void ChorusFx::setLeftModulationRate(float value)
{
    m_fx->setModulationRate(value);
}

float ChorusFx::leftModulationDepth() const
{
    return m_fx->modulationDepth();
}

// Sets the depth for both sides, since the core has just one.
void ChorusFx::setLeftModulationDepth(float value)
{
    m_fx->setModulationDepth(value);
}

float ChorusFx::modulationShape() const
{
    return m_fx->modulationShape();
}

void ChorusFx::setModulationShape(float value)
{
    m_fx->setModulationShape(value);
}

float ChorusFx::width() const
{
    return m_fx->width();
}

void ChorusFx::setWidth(float value)
{
    m_fx->setWidth(value);
}

// Emits nothing itself; the UI learns of new values through the core's change signals.
void ChorusFx::reset()
{
    m_fx->reset();
}

} // namespace UserInterface
