#pragma once

#include "model/meters/IStereoMeter.h"

namespace OrvennaCore {

// The three meters of a left/centre/right signal.
class ILcrMeter : public IStereoMeter
{
public:
    virtual std::shared_ptr<IMeter> center() const = 0;
};

} // namespace OrvennaCore
