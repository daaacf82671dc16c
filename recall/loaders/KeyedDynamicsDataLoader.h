#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IKeyedDynamics.h"
#include "model/records/IKeyedDynamicsData.h"

#include <memory>

namespace OrvennaCore {
class IDynamicsProcessor;
class IPassband;
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Binds a channel's keyed dynamics block (switch, mode, side-chain switch) to its "Dynamics"
// records and after each load loads the block's processor and its side-chain passband.
class KeyedDynamicsDataLoader
    : public DataLoader<OrvennaCore::IKeyedDynamics, OrvennaCore::IKeyedDynamicsData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IKeyedDynamics, OrvennaCore::IKeyedDynamicsData>;

    KeyedDynamicsDataLoader(std::shared_ptr<Repository> repository,
                            std::shared_ptr<IDataLoader<OrvennaCore::IDynamicsProcessor>> processorLoader,
                            std::shared_ptr<IDataLoader<OrvennaCore::IPassband>> passbandLoader,
                            std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);

    void entityLoaded(OrvennaCore::IKeyedDynamics *dynamics, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    std::shared_ptr<IDataLoader<OrvennaCore::IDynamicsProcessor>> m_processorLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IPassband>> m_passbandLoader;
};

} // namespace Orvenna::Core
