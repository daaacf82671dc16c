/*
 * Adds a centre meter to the pair held by StereoMeterBase; each getter returns another owning
 * reference.
 */
#include "model/meters/LcrMeter.h"

namespace OrvennaCore {

LcrMeter::LcrMeter(std::shared_ptr<IMeter> left, std::shared_ptr<IMeter> right,
                   std::shared_ptr<IMeter> center)
    : StereoMeterBase<ILcrMeter>(std::move(left), std::move(right)), m_center(std::move(center))
{}

std::shared_ptr<IMeter> LcrMeter::center() const
{
    return m_center;
}

} // namespace OrvennaCore
