#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IAutomixer.h"
#include "model/records/IAutomixerData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
}

namespace Orvenna::Core {

// Binds the console's automixer (switch and floor of both mixers) to its "Automixer" records.
class AutomixerDataLoader : public DataLoader<IAutomixer, IAutomixerData>
{
public:
    using Repository = OrvennaCore::IRepository<IAutomixer, IAutomixerData>;

    AutomixerDataLoader(std::shared_ptr<Repository> repository,
                        std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
