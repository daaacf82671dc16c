#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IPassband.h"
#include "model/records/IPassbandData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Binds every filter block (channel filters, multi-band and side-chain filters) to its
// "Passband" record; a dynamics filter follows the scope of its dynamics block.
class PassbandDataLoader : public DataLoader<OrvennaCore::IPassband, OrvennaCore::IPassbandData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IPassband, OrvennaCore::IPassbandData>;

    PassbandDataLoader(std::shared_ptr<Repository> repository,
                       std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
