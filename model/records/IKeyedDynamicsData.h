#pragma once

#include "model/blocks/IKeyedDynamicsMode.h"

namespace OrvennaCore {

// The stored values of one keyed dynamics block in one snapshot.
class IKeyedDynamicsData
{
public:
    virtual ~IKeyedDynamicsData() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual OrvennaCore::KeyedDynamicsMode mode() const = 0;
    virtual void setMode(OrvennaCore::KeyedDynamicsMode mode) = 0;
    virtual bool sideChainEnabled() const = 0;
    virtual void setSideChainEnabled(bool sideChainEnabled) = 0;
};

} // namespace OrvennaCore
