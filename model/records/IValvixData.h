#pragma once

namespace OrvennaCore {

// The stored values of one tube-saturation block in one snapshot.
class IValvixData
{
public:
    virtual ~IValvixData() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual int bias() const = 0;
    virtual void setBias(int bias) = 0;
    virtual float drive() const = 0;
    virtual void setDrive(float drive) = 0;
};

} // namespace OrvennaCore
