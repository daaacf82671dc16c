#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/effects/IEffect.h"
#include "model/records/IEffectData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
}

namespace Orvenna::Core {

// Binds every effect to its "Effect" records: the type and the parameters of all effect
// kinds in one row. A recall sets the type before any parameter.
class EffectDataLoader : public DataLoader<OrvennaCore::IEffect, OrvennaCore::IEffectData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IEffect, OrvennaCore::IEffectData>;

    EffectDataLoader(std::shared_ptr<Repository> repository,
                     std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
