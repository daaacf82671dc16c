#pragma once

namespace OrvennaCore {

// The stored values of one insert point in one snapshot.
class IInsertData
{
public:
    virtual ~IInsertData() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual float sendTrim() const = 0;
    virtual void setSendTrim(float trim) = 0;
    virtual float returnTrim() const = 0;
    virtual void setReturnTrim(float trim) = 0;
};

} // namespace OrvennaCore
