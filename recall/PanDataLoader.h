#pragma once

#include "DataLoader.h"

#include "model/IPanData.h"
#include "model/IPanner.h"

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
