#pragma once

#include <memory>
#include <utility>

namespace OrvennaCore {

class IMeter;

// Holds the left and right meters for any stereo meter face.
template <typename Interface> class StereoMeterBase : public Interface
{
public:
    StereoMeterBase(std::shared_ptr<IMeter> left, std::shared_ptr<IMeter> right)
        : m_left(std::move(left)), m_right(std::move(right))
    {}

    std::shared_ptr<IMeter> left() const override { return m_left; }
    std::shared_ptr<IMeter> right() const override { return m_right; }

private:
    std::shared_ptr<IMeter> m_left;
    std::shared_ptr<IMeter> m_right;
};

} // namespace OrvennaCore
