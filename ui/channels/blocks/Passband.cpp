/*
 * Passes the filter switches, edge frequencies, centre and width straight to the core passband,
 * with no cache, clamping or conversion on the way. The setters emit nothing: change signals come
 * from the core through the connections PassbandFactory makes, so a Passband built without that
 * factory would not notify QML.
 */
#include "ui/channels/blocks/Passband.h"

#include "model/blocks/IPassband.h"

namespace UserInterface {

Passband::Passband(OrvennaCore::IPassband *passband, QObject *parent) : QObject(parent), m_passband(passband)
{}

bool Passband::highPassEnabled() const
{
    return m_passband->highPassFilterEnabled();
}

void Passband::setHighPassEnabled(bool enabled)
{
    m_passband->setHighPassFilterEnabled(enabled);
}

bool Passband::lowPassEnabled() const
{
    return m_passband->lowPassFilterEnabled();
}

void Passband::setLowPassEnabled(bool enabled)
{
    m_passband->setLowPassFilterEnabled(enabled);
}

float Passband::highPassFrequency() const
{
    return m_passband->highPassFilterFrequency();
}

void Passband::setHighPassFrequency(float frequency)
{
    m_passband->setHighPassFilterFrequency(frequency);
}

float Passband::lowPassFrequency() const
{
    return m_passband->lowPassFilterFrequency();
}

void Passband::setLowPassFrequency(float frequency)
{
    m_passband->setLowPassFilterFrequency(frequency);
}

float Passband::center() const
{
    return m_passband->centreFrequency();
}

// Not limited to minCenter and maxCenter here; the core receives the value as given.
void Passband::setCenter(float center)
{
    m_passband->setCentreFrequency(center);
}

float Passband::minCenter() const
{
    return m_passband->minimumCentreFrequency();
}

float Passband::maxCenter() const
{
    return m_passband->maximumCentreFrequency();
}

float Passband::width() const
{
    return m_passband->bandwidth();
}

// The width is a ratio rather than a difference in hertz: one octave is a doubling of frequency,
// such as 1000 to 2000.
void Passband::setWidth(float octaves)
{
    m_passband->setBandwidth(octaves);
}

bool Passband::safeEnabled() const
{
    return m_passband->isSafeEnabled();
}

void Passband::setSafeEnabled(bool safe)
{
    m_passband->setSafeEnabled(safe);
}

} // namespace UserInterface
