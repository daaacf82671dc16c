/*
 * Passes each read, write and reset straight to the core preferences object. Nothing is cached, so
 * a read after a write returns what the core kept, which can differ from the value passed in.
 */
#include "ui/io/settings/MeterPreferences.h"

#include "assembly/console/IMeterPreferences.h"

namespace Orvenna::UI {

// The core object is borrowed, not owned. It must not be null and must outlive the use of this
// object, since the methods dereference it unchecked.
MeterPreferences::MeterPreferences(Orvenna::Core::IMeterPreferences *preferences, QObject *parent)
    : QObject(parent), m_preferences(preferences)
{}

float MeterPreferences::updateInterval() const
{
    return m_preferences->updateInterval();
}

void MeterPreferences::setUpdateInterval(float interval)
{
    m_preferences->setUpdateInterval(interval);
}

float MeterPreferences::attack() const
{
    return m_preferences->attack();
}

void MeterPreferences::setAttack(float attack)
{
    m_preferences->setAttack(attack);
}

float MeterPreferences::release() const
{
    return m_preferences->release();
}

void MeterPreferences::setRelease(float release)
{
    m_preferences->setRelease(release);
}

float MeterPreferences::peakHold() const
{
    return m_preferences->peakHold();
}

void MeterPreferences::setPeakHold(float peakHold)
{
    m_preferences->setPeakHold(peakHold);
}

float MeterPreferences::oversTimeout() const
{
    return m_preferences->oversTimeout();
}

void MeterPreferences::setOversTimeout(float timeout)
{
    m_preferences->setOversTimeout(timeout);
}

void MeterPreferences::setDefaults()
{
    m_preferences->setDefaults();
}

} // namespace Orvenna::UI
