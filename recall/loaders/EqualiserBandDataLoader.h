#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IEqualiserBand.h"
#include "model/records/IEqualiserBandData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
}

namespace Orvenna::Core {

// Binds one band of a channel equaliser to its "EqualiserBand" records; all eleven fields are
// recalled together under the channel's equaliser scope.
class EqualiserBandDataLoader : public DataLoader<OrvennaCore::IEqualiserBand, IEqualiserBandData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IEqualiserBand, IEqualiserBandData>;

    EqualiserBandDataLoader(std::shared_ptr<Repository> repository,
                            std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
