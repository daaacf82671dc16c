#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IInput.h"
#include "model/records/IInputData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
}

namespace Orvenna::Core {

class ICrossfadeManager;

// Binds the input block of every channel to its "Input" records: trim, polarity, gain
// tracking, delay and its switch, width and balance, each under its own recall scope.
class InputDataLoader : public DataLoader<OrvennaCore::IInput, OrvennaCore::IInputData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IInput, OrvennaCore::IInputData>;

    // The block recalls nothing by fade: the crossfade manager is not used.
    InputDataLoader(std::shared_ptr<Repository> repository,
                    std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                    std::shared_ptr<ICrossfadeManager> crossfadeManager);
};

} // namespace Orvenna::Core
