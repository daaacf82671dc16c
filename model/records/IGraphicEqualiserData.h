#pragma once

#include <QtGlobal>

namespace OrvennaCore {

// The stored values of one graphic equaliser in one snapshot.
class IGraphicEqualiserData
{
public:
    virtual ~IGraphicEqualiserData() = default;

    virtual quint16 equaliserNumber() const = 0;
    virtual float outputTrim() const = 0;
    virtual void setOutputTrim(float outputTrim) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual quint64 gangId() const = 0;
    virtual void setGangId(quint64 gangId) = 0;
};

} // namespace OrvennaCore
