#pragma once

#include "IStereoMeter.h"
#include "StereoMeterBase.h"

namespace OrvennaCore {

class StereoMeter : public StereoMeterBase<IStereoMeter>
{
public:
    StereoMeter(std::shared_ptr<IMeter> left, std::shared_ptr<IMeter> right);
};

} // namespace OrvennaCore
