#pragma once

namespace OrvennaCore {

// The stored values of one pan block in one snapshot.
class IPanData
{
public:
    virtual ~IPanData() = default;

    virtual float balance() const = 0;
    virtual void setBalance(float balance) = 0;
    virtual float lcrBlend() const = 0;
    virtual void setLcrBlend(float lcrBlend) = 0;
    virtual float lrmSendGain() const = 0;
    virtual void setLrmSendGain(float lrmSendGain) = 0;
};

} // namespace OrvennaCore
