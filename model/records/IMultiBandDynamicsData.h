#pragma once

#include "model/blocks/IMultiBandDynamicsMode.h"

namespace OrvennaCore {

// The stored values of one multiband dynamics block in one snapshot.
class IMultiBandDynamicsData
{
public:
    virtual ~IMultiBandDynamicsData() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual OrvennaCore::MultiBandDynamicsMode mode() const = 0;
    virtual void setMode(OrvennaCore::MultiBandDynamicsMode mode) = 0;
};

} // namespace OrvennaCore
