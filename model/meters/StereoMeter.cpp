/*
 * Only forwards the two meters; StereoMeterBase stores and returns them.
 */
#include "model/meters/StereoMeter.h"

namespace OrvennaCore {

StereoMeter::StereoMeter(std::shared_ptr<IMeter> left, std::shared_ptr<IMeter> right)
    : StereoMeterBase<IStereoMeter>(std::move(left), std::move(right))
{}

} // namespace OrvennaCore
