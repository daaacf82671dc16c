#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IValvix.h"
#include "model/records/IValvixData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Binds the Valvix blocks of input and bus channels to their "Valvix" records; the three
// fields are recalled together under the channel's Valvix scope.
class ValvixDataLoader : public DataLoader<OrvennaCore::IValvix, OrvennaCore::IValvixData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IValvix, OrvennaCore::IValvixData>;

    ValvixDataLoader(std::shared_ptr<Repository> repository,
                     std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
