#pragma once

#include "model/blocks/InputPolarity.h"

namespace Orvenna::Core {

// The values an input block copies from another block or a preset.
class ICopyableInput
{
public:
    virtual ~ICopyableInput() = default;
    virtual float trim() const = 0;
    virtual float delay() const = 0;
    virtual bool delayEnabled() const = 0;
    virtual float balance() const = 0;
    virtual float width() const = 0;
    virtual bool gainTrackingEnabled() const = 0;
    virtual OrvennaCore::InputPolarity polarity() const = 0;
};

} // namespace Orvenna::Core
