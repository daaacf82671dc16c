/*
 * Stores the parameters of the enhancer: frequency and drive values, a high boost and three listen
 * flags. Every setter writes its atomic through store() or storeFlag() and emits only if that
 * returns true. reset() and copyFrom() are built on these setters, so a bulk change is announced
 * value by value. They differ in forcing: reset() announces unchanged values too, while copyFrom()
 * does not ask for that.
 */
#include "model/effects/EnhancerFx.h"

#include "model/effects/FxParameter.h"
#include "model/records/EffectDefaultRecord.h"

namespace OrvennaCore {

namespace Limits = Orvenna::Core::Limits::EnhancerFx;
using FxParameter::store;
using FxParameter::storeFlag;

namespace {
// Index of "Enhancer" in the programme table of Effect.cpp. It must follow that entry, or reset()
// would load the defaults of another programme. One constant is enough because a single programme
// uses this set.
constexpr int enhancerType = 24;
}

EnhancerFx::EnhancerFx(QObject *parent) : IEnhancerFx(parent) {}

float EnhancerFx::lowFrequency() const
{
    return m_lowFrequency.load();
}

void EnhancerFx::setLowFrequency(float hertz)
{
    // Filled in by store(), and read only when it returns true.
    float old, stored;
    if (store<Limits::LowFrequency>(m_lowFrequency, hertz, m_forceNotify.load(), old, stored))
        emit lowFrequencyChanged(old, stored);
}

float EnhancerFx::lowDrive() const
{
    return m_lowDrive.load();
}

void EnhancerFx::setLowDrive(float drive)
{
    float old, stored;
    if (store<Limits::LowDrive>(m_lowDrive, drive, m_forceNotify.load(), old, stored))
        emit lowDriveChanged(old, stored);
}

bool EnhancerFx::lowListenEnabled() const
{
    return m_lowListenEnabled.load();
}

void EnhancerFx::setLowListenEnabled(bool enabled)
{
    // The flag signals carry no values, so a listener has to read the getter, which already
    // returns the new state at that point.
    if (storeFlag(m_lowListenEnabled, enabled, m_forceNotify.load()))
        emit lowListenEnabledChanged();
}

float EnhancerFx::midFrequency() const
{
    return m_midFrequency.load();
}

void EnhancerFx::setMidFrequency(float hertz)
{
    float old, stored;
    if (store<Limits::MidFrequency>(m_midFrequency, hertz, m_forceNotify.load(), old, stored))
        emit midFrequencyChanged(old, stored);
}

float EnhancerFx::midDrive() const
{
    return m_midDrive.load();
}

void EnhancerFx::setMidDrive(float drive)
{
    float old, stored;
    if (store<Limits::MidDrive>(m_midDrive, drive, m_forceNotify.load(), old, stored))
        emit midDriveChanged(old, stored);
}

bool EnhancerFx::midListenEnabled() const
{
    return m_midListenEnabled.load();
}

void EnhancerFx::setMidListenEnabled(bool enabled)
{
    if (storeFlag(m_midListenEnabled, enabled, m_forceNotify.load()))
        emit midListenEnabledChanged();
}

float EnhancerFx::highBoost() const
{
    return m_highBoost.load();
}

void EnhancerFx::setHighBoost(float boost)
{
    float old, stored;
    if (store<Limits::HighBoost>(m_highBoost, boost, m_forceNotify.load(), old, stored))
        emit highBoostChanged(old, stored);
}

float EnhancerFx::highDrive() const
{
    return m_highDrive.load();
}

void EnhancerFx::setHighDrive(float drive)
{
    float old, stored;
    if (store<Limits::HighDrive>(m_highDrive, drive, m_forceNotify.load(), old, stored))
        emit highDriveChanged(old, stored);
}

bool EnhancerFx::highListenEnabled() const
{
    return m_highListenEnabled.load();
}

void EnhancerFx::setHighListenEnabled(bool enabled)
{
    if (storeFlag(m_highListenEnabled, enabled, m_forceNotify.load()))
        emit highListenEnabledChanged();
}

float EnhancerFx::crossFrequency() const
{
    return m_crossFrequency.load();
}

void EnhancerFx::setCrossFrequency(float hertz)
{
    float old, stored;
    if (store<Limits::CrossFrequency>(m_crossFrequency, hertz, m_forceNotify.load(), old, stored))
        emit crossFrequencyChanged(old, stored);
}

void EnhancerFx::reset()
{
    const EffectDefaultRecord defaults = EffectDefaultRecord::defaultsForType(enhancerType);
    // Makes each setter below announce its value, so listeners refresh fully after a reset.
    m_forceNotify.store(true);
    // The record is read by position, 1 to 10 in the order of these calls. The boolean entries are
    // 3, 6 and 9, one per listen flag, so moving a field means changing its index here.
    setLowFrequency(defaults.floatAt(1));
    setLowDrive(defaults.floatAt(2));
    setLowListenEnabled(defaults.boolAt(3));
    setMidFrequency(defaults.floatAt(4));
    setMidDrive(defaults.floatAt(5));
    setMidListenEnabled(defaults.boolAt(6));
    setHighBoost(defaults.floatAt(7));
    setHighDrive(defaults.floatAt(8));
    setHighListenEnabled(defaults.boolAt(9));
    setCrossFrequency(defaults.floatAt(10));
    // Left set, it would make every later setter call announce unchanged values.
    m_forceNotify.store(false);
}

void EnhancerFx::copyFrom(const IEnhancerFx *other)
{
    // With null or the set itself nothing is written, so the listen flags keep their state too.
    if (!other || other == this)
        return;
    setLowFrequency(other->lowFrequency());
    setLowDrive(other->lowDrive());
    // The three listen flags are switched off instead of copied, so the target does not start in
    // listen mode whatever the source was doing.
    setLowListenEnabled(false);
    setMidFrequency(other->midFrequency());
    setMidDrive(other->midDrive());
    setMidListenEnabled(false);
    setHighBoost(other->highBoost());
    setHighDrive(other->highDrive());
    setHighListenEnabled(false);
    setCrossFrequency(other->crossFrequency());
}

} // namespace OrvennaCore
