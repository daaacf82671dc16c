/*
 * Passes ILcrMeter to StereoMeterBase as its interface, so left() and right() are implemented
 * there and only center() remains here.
 */
#pragma once

#include "model/meters/ILcrMeter.h"
#include "model/meters/StereoMeterBase.h"

namespace OrvennaCore {

class LcrMeter : public StereoMeterBase<ILcrMeter>
{
public:
    LcrMeter(std::shared_ptr<IMeter> left, std::shared_ptr<IMeter> right, std::shared_ptr<IMeter> center);

    std::shared_ptr<IMeter> center() const override;

private:
    std::shared_ptr<IMeter> m_center;
};

} // namespace OrvennaCore
