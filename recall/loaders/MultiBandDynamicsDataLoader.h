#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IMultiBandDynamics.h"
#include "model/records/IMultiBandDynamicsData.h"

#include <memory>

namespace OrvennaCore {
class IDynamicsProcessor;
class IPassband;
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Binds a channel's multi-band dynamics block (switch and mode) to its "Dynamics" records and
// after each load loads the block's three processors and its passband.
class MultiBandDynamicsDataLoader
    : public DataLoader<OrvennaCore::IMultiBandDynamics, OrvennaCore::IMultiBandDynamicsData>
{
public:
    using Repository =
        OrvennaCore::IRepository<OrvennaCore::IMultiBandDynamics, OrvennaCore::IMultiBandDynamicsData>;

    MultiBandDynamicsDataLoader(std::shared_ptr<Repository> repository,
                                std::shared_ptr<IDataLoader<OrvennaCore::IDynamicsProcessor>> processorLoader,
                                std::shared_ptr<IDataLoader<OrvennaCore::IPassband>> passbandLoader,
                                std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);

    void entityLoaded(OrvennaCore::IMultiBandDynamics *dynamics, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    std::shared_ptr<IDataLoader<OrvennaCore::IDynamicsProcessor>> m_processorLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IPassband>> m_passbandLoader;
};

} // namespace Orvenna::Core
