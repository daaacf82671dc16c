#pragma once

#include "model/blocks/IMultiBandDynamicsMode.h"
#include "model/copy/ICopyableDynamicsProcessor.h"

namespace Orvenna::Core {

class ICopyablePassband;

// What a multiband copy or preset reads.
class ICopyableMultiBandDynamics
{
public:
    virtual ~ICopyableMultiBandDynamics() = default;
    virtual bool enabled() const = 0;
    virtual OrvennaCore::MultiBandDynamicsMode mode() const = 0;
    // Null when there are no band filters.
    virtual const ICopyablePassband *copyablePassband() const = 0;
    // Processors 0 .. 2; null for any other index.
    virtual const ICopyableDynamicsProcessor *copyableProcessor(int index) const = 0;
};

} // namespace Orvenna::Core
