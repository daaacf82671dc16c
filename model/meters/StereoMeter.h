/*
 * Makes StereoMeterBase concrete for plain stereo, with IStereoMeter as the interface it
 * implements.
 */
#pragma once

#include "model/meters/IStereoMeter.h"
#include "model/meters/StereoMeterBase.h"

namespace OrvennaCore {

class StereoMeter : public StereoMeterBase<IStereoMeter>
{
public:
    StereoMeter(std::shared_ptr<IMeter> left, std::shared_ptr<IMeter> right);
};

} // namespace OrvennaCore
