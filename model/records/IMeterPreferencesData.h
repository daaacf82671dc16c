#pragma once

namespace Orvenna::Core {

// The meter ballistics columns of the stored session record.
class IMeterPreferencesData
{
public:
    virtual ~IMeterPreferencesData() = default;

    virtual float meterAttack() const = 0;
    virtual void setMeterAttack(float attack) = 0;
    virtual float meterRelease() const = 0;
    virtual void setMeterRelease(float release) = 0;
    virtual float meterPeakHold() const = 0;
    virtual void setMeterPeakHold(float peakHold) = 0;
    virtual float meterOversTimeout() const = 0;
    virtual void setMeterOversTimeout(float timeout) = 0;
};

} // namespace Orvenna::Core
