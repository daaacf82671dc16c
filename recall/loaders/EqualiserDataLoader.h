#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IEqualiser.h"
#include "model/records/IEqualiserData.h"

#include <memory>

namespace OrvennaCore {
class IEqualiserBand;
class IPassband;
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Binds a channel equaliser's switch to its "Equaliser" records and after each load loads the
// equaliser's passband and then its bands.
class EqualiserDataLoader : public DataLoader<OrvennaCore::IEqualiser, OrvennaCore::IEqualiserData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IEqualiser, OrvennaCore::IEqualiserData>;

    EqualiserDataLoader(std::shared_ptr<Repository> repository,
                        std::shared_ptr<IDataLoader<OrvennaCore::IEqualiserBand>> bandLoader,
                        std::shared_ptr<IDataLoader<OrvennaCore::IPassband>> passbandLoader,
                        std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);

    void entityLoaded(OrvennaCore::IEqualiser *equaliser, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    std::shared_ptr<IDataLoader<OrvennaCore::IEqualiserBand>> m_bandLoader;
    std::shared_ptr<IDataLoader<OrvennaCore::IPassband>> m_passbandLoader;
};

} // namespace Orvenna::Core
