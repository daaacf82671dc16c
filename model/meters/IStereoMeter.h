#pragma once

#include <memory>

namespace OrvennaCore {

class IMeter;

// The two meters of a stereo signal.
class IStereoMeter
{
public:
    virtual ~IStereoMeter() = default;
    virtual std::shared_ptr<IMeter> left() const = 0;
    virtual std::shared_ptr<IMeter> right() const = 0;
};

} // namespace OrvennaCore
