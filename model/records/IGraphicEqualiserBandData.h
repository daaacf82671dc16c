#pragma once

namespace OrvennaCore {

// The stored gain of one graphic equaliser band in one snapshot.
class IGraphicEqualiserBandData
{
public:
    virtual ~IGraphicEqualiserBandData() = default;

    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
};

} // namespace OrvennaCore
