/*
 * Passes the enhancer's parameters between QML and the core, converting where the two scales
 * differ. Each getter asks the core afresh and each setter writes straight to it, so no value is
 * cached here. The drives have a factor each, which getter and setter must share, and the listen
 * switches turn from bool to float and back. Changes are announced by forwarding the core's
 * signals.
 */
#include "ui/channels/effects/EnhancerFx.h"

#include "model/effects/IEnhancerFx.h"

namespace UserInterface {

EnhancerFx::EnhancerFx(OrvennaCore::IEnhancerFx *fx, QObject *parent) : AbstractFx(parent), m_fx(fx)
{
    // Signal is joined to signal, so a binding is refreshed whenever the core emits, even when the
    // write did not come through this object. The setters emit nothing themselves.
    connect(fx, &OrvennaCore::IEnhancerFx::lowFrequencyChanged, this, &EnhancerFx::lowFrequencyChanged);
    connect(fx, &OrvennaCore::IEnhancerFx::lowDriveChanged, this, &EnhancerFx::lowDriveChanged);
    connect(fx, &OrvennaCore::IEnhancerFx::lowListenEnabledChanged, this,
            &EnhancerFx::lowListenEnabledChanged);
    connect(fx, &OrvennaCore::IEnhancerFx::midFrequencyChanged, this, &EnhancerFx::midFrequencyChanged);
    connect(fx, &OrvennaCore::IEnhancerFx::midDriveChanged, this, &EnhancerFx::midDriveChanged);
    connect(fx, &OrvennaCore::IEnhancerFx::midListenEnabledChanged, this,
            &EnhancerFx::midListenEnabledChanged);
    connect(fx, &OrvennaCore::IEnhancerFx::highBoostChanged, this, &EnhancerFx::highBoostChanged);
    connect(fx, &OrvennaCore::IEnhancerFx::highDriveChanged, this, &EnhancerFx::highDriveChanged);
    connect(fx, &OrvennaCore::IEnhancerFx::highListenEnabledChanged, this,
            &EnhancerFx::highListenEnabledChanged);
    connect(fx, &OrvennaCore::IEnhancerFx::crossFrequencyChanged, this, &EnhancerFx::crossFrequencyChanged);
}

float EnhancerFx::lowFrequency() const
{
    return m_fx->lowFrequency();
}

void EnhancerFx::setLowFrequency(float value)
{
    m_fx->setLowFrequency(value);
}

float EnhancerFx::lowDrive() const
{
    // The core's low drive is ten times the shown one: 5 there reads as 0.5 here.
    return m_fx->lowDrive() / 10.0f;
}

void EnhancerFx::setLowDrive(float value)
{
    // Undoes the division in lowDrive(), so 0.25 goes out as 2.5. Nothing is clamped here: 1.5
    // would go out as 15.
    m_fx->setLowDrive(value * 10.0f);
}

float EnhancerFx::lowListenEnabled() const
{
    return m_fx->lowListenEnabled() ? 1.0f : 0.0f;
}

void EnhancerFx::setLowListenEnabled(float value)
{
    // Any value but 0 counts as on: 0.3 is sent as true, and true reads back as 1.
    m_fx->setLowListenEnabled(value != 0.0f);
}

float EnhancerFx::midFrequency() const
{
    return m_fx->midFrequency();
}

void EnhancerFx::setMidFrequency(float value)
{
    m_fx->setMidFrequency(value);
}

float EnhancerFx::midDrive() const
{
    // The mid band has a wider core scale than the low one: 10 reads as 0.25.
    return m_fx->midDrive() / 40.0f;
}

void EnhancerFx::setMidDrive(float value)
{
    // The factor must match midDrive(), or a value read and written back would change; 0.25
    // becomes 10 again.
    m_fx->setMidDrive(value * 40.0f);
}

float EnhancerFx::midListenEnabled() const
{
    return m_fx->midListenEnabled() ? 1.0f : 0.0f;
}

void EnhancerFx::setMidListenEnabled(float value)
{
    m_fx->setMidListenEnabled(value != 0.0f);
}

float EnhancerFx::highBoost() const
{
    // Not scaled, unlike highDrive() beside it.
    return m_fx->highBoost();
}

void EnhancerFx::setHighBoost(float value)
{
    m_fx->setHighBoost(value);
}

float EnhancerFx::highDrive() const
{
    // Half the core's number, so 1.5 reads as 0.75.
    return m_fx->highDrive() * 0.5f;
}

void EnhancerFx::setHighDrive(float value)
{
    // Doubling undoes the half in highDrive(): 0.75 goes out as 1.5.
    m_fx->setHighDrive(value * 2.0f);
}

float EnhancerFx::highListenEnabled() const
{
    return m_fx->highListenEnabled() ? 1.0f : 0.0f;
}

void EnhancerFx::setHighListenEnabled(float value)
{
    m_fx->setHighListenEnabled(value != 0.0f);
}

float EnhancerFx::crossFrequency() const
{
    return m_fx->crossFrequency();
}

void EnhancerFx::setCrossFrequency(float value)
{
    m_fx->setCrossFrequency(value);
}

void EnhancerFx::reset()
{
    // Nothing is emitted here; new values reach the UI through the connections made in the
    // constructor.
    m_fx->reset();
}

} // namespace UserInterface
