#pragma once

#include <QtGlobal>

namespace OrvennaCore {

// The stored switch of one channel equaliser in one snapshot.
class IEqualiserData
{
public:
    virtual ~IEqualiserData() = default;

    // The row id, answered by the record base.
    virtual quint64 id() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
};

} // namespace OrvennaCore
