#pragma once

namespace OrvennaCore {

// The stored values of one filter block in one snapshot.
class IPassbandData
{
public:
    virtual ~IPassbandData() = default;

    virtual bool highPassEnabled() const = 0;
    virtual void setHighPassEnabled(bool enabled) = 0;
    virtual float highPassFrequency() const = 0;
    virtual void setHighPassFrequency(float frequency) = 0;
    virtual bool lowPassEnabled() const = 0;
    virtual void setLowPassEnabled(bool enabled) = 0;
    virtual float lowPassFrequency() const = 0;
    virtual void setLowPassFrequency(float frequency) = 0;
};

} // namespace OrvennaCore
