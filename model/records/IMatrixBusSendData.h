#pragma once

namespace OrvennaCore {

// The stored values of one matrix bus send in one snapshot.
class IMatrixBusSendData
{
public:
    virtual ~IMatrixBusSendData() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
};

} // namespace OrvennaCore
