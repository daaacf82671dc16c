/*
 * Gives abstract access to the persisted settings of a channel's input stage, one getter and
 * setter pair for each. The delay time and its switch are separate values, so a caller can turn
 * the delay off and leave the time as it was.
 */
#pragma once

#include "model/blocks/InputPolarity.h"

namespace OrvennaCore {

// The stored values of one channel input stage in one snapshot.
class IInputData
{
public:
    virtual ~IInputData() = default;

    virtual bool gainTrackingEnabled() const = 0;
    virtual void setGainTrackingEnabled(bool gainTrackingEnabled) = 0;
    virtual float trim() const = 0;
    virtual void setTrim(float trim) = 0;
    virtual float delay() const = 0;
    virtual void setDelay(float delay) = 0;
    virtual bool delayEnabled() const = 0;
    virtual void setDelayEnabled(bool delayEnabled) = 0;
    virtual float balance() const = 0;
    virtual void setBalance(float balance) = 0;
    virtual float width() const = 0;
    virtual void setWidth(float width) = 0;
    virtual OrvennaCore::InputPolarity polarity() const = 0;
    virtual void setPolarity(OrvennaCore::InputPolarity polarity) = 0;
};

} // namespace OrvennaCore
