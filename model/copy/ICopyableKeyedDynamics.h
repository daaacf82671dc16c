/*
 * Read-only view of a keyed-dynamics block: its own switches and mode directly, and its filter,
 * processor and key input through their own read interfaces.
 */
#pragma once

#include "model/blocks/IKeyedDynamicsMode.h"
#include "model/copy/ICopyableDynamicsProcessor.h"

namespace Orvenna::Core {

// Only pointers to these are returned, so a declaration is enough here.
class ICopyablePassband;
class ICopyableReceiverSocket;

// What a keyed-dynamics copy or preset reads.
class ICopyableKeyedDynamics
{
public:
    virtual ~ICopyableKeyedDynamics() = default;
    virtual bool enabled() const = 0;
    virtual OrvennaCore::KeyedDynamicsMode mode() const = 0;
    virtual bool sideChainEnabled() const = 0;
    virtual const ICopyablePassband *copyablePassband() const = 0;
    virtual const ICopyableDynamicsProcessor *copyableProcessor() const = 0;
    virtual const ICopyableReceiverSocket *copyableKeyInput() const = 0;
};

} // namespace Orvenna::Core
