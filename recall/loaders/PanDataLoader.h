#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IPanner.h"
#include "model/records/IPanData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
}

namespace Orvenna::Core {

// Binds channel pan blocks and the pan blocks of bus sends to their "Pan" records.
class PanDataLoader : public DataLoader<IPanner, OrvennaCore::IPanData>
{
public:
    using Repository = OrvennaCore::IRepository<IPanner, OrvennaCore::IPanData>;

    PanDataLoader(std::shared_ptr<Repository> repository,
                  std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
