/*
 * Keeps the meter timings within their limits and announces real changes. The update interval is
 * held here in an atomic, while the other four pass through readStored and writeStored to the
 * session record, which is only weakly referenced. While no record is alive, those four read as
 * their defaults and writes to them are dropped.
 */
#include "assembly/console/MeterPreferences.h"

#include "model/records/IMeterPreferencesData.h"

namespace Orvenna::Core {

namespace {

// The upper limit first, then anything not above the lower limit, so that a
// NaN ends at the lower limit.
float clamped(float value, float minimum, float maximum)
{
    if (value > maximum)
        value = maximum;
    // The test is negated because a comparison with NaN is false: NaN passes the first test
    // unchanged and is caught here.
    if (!(value > minimum))
        value = minimum;
    return value;
}

} // namespace

MeterPreferences::MeterPreferences(QObject *parent) : IMeterPreferences(parent) {}

float MeterPreferences::updateInterval() const
{
    return m_updateInterval.load();
}

void MeterPreferences::setUpdateInterval(float interval)
{
    const float value = clamped(interval, MinimumUpdateInterval, MaximumUpdateInterval);
    // The exchange stores the new value and fetches the old one in one step, so two threads
    // setting the same value do not both announce it.
    if (m_updateInterval.exchange(value) == value)
        return;
    emit updateIntervalChanged(value);
}

float MeterPreferences::readStored(Getter getter, float fallback) const
{
    const auto data = m_data.lock();
    return data ? ((*data).*getter)() : fallback;
}

void MeterPreferences::writeStored(float value, float minimum, float maximum, Getter getter, Setter setter,
                                   Signal changed)
{
    const float result = clamped(value, minimum, maximum);
    const auto data = m_data.lock();
    // Comparing after clamping keeps a repeated out-of-range value silent: a release of 5 is
    // written as 3, and a second 5 finds 3 already there.
    if (!data || ((*data).*getter)() == result)
        return;
    ((*data).*setter)(result);
    emit(this->*changed)(result);
}

float MeterPreferences::attack() const
{
    return readStored(&IMeterPreferencesData::meterAttack, DefaultAttack);
}

void MeterPreferences::setAttack(float attack)
{
    writeStored(attack, MinimumAttack, MaximumAttack, &IMeterPreferencesData::meterAttack,
                &IMeterPreferencesData::setMeterAttack, &IMeterPreferences::attackChanged);
}

float MeterPreferences::release() const
{
    return readStored(&IMeterPreferencesData::meterRelease, DefaultRelease);
}

void MeterPreferences::setRelease(float release)
{
    writeStored(release, MinimumRelease, MaximumRelease, &IMeterPreferencesData::meterRelease,
                &IMeterPreferencesData::setMeterRelease, &IMeterPreferences::releaseChanged);
}

float MeterPreferences::peakHold() const
{
    return readStored(&IMeterPreferencesData::meterPeakHold, DefaultPeakHold);
}

void MeterPreferences::setPeakHold(float peakHold)
{
    writeStored(peakHold, MinimumPeakHold, MaximumPeakHold, &IMeterPreferencesData::meterPeakHold,
                &IMeterPreferencesData::setMeterPeakHold, &IMeterPreferences::peakHoldChanged);
}

float MeterPreferences::oversTimeout() const
{
    return readStored(&IMeterPreferencesData::meterOversTimeout, DefaultOversTimeout);
}

void MeterPreferences::setOversTimeout(float timeout)
{
    writeStored(timeout, MinimumOversTimeout, MaximumOversTimeout, &IMeterPreferencesData::meterOversTimeout,
                &IMeterPreferencesData::setMeterOversTimeout, &IMeterPreferences::oversTimeoutChanged);
}

void MeterPreferences::setDefaults()
{
    setUpdateInterval(DefaultUpdateInterval);
    setAttack(DefaultAttack);
    setRelease(DefaultRelease);
    setPeakHold(DefaultPeakHold);
    setOversTimeout(DefaultOversTimeout);
}

void MeterPreferences::setSessionData(std::shared_ptr<IMeterPreferencesData> data)
{
    if (m_data.lock() == data)
        return;
    // Must come before the signals, because the getters below read through it. All four are
    // announced even where the new record holds the same value, and a null record announces the
    // defaults.
    m_data = data;
    emit attackChanged(attack());
    emit releaseChanged(release());
    emit peakHoldChanged(peakHold());
    emit oversTimeoutChanged(oversTimeout());
}

} // namespace Orvenna::Core
