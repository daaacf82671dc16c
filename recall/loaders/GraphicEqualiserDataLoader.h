#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IGraphicEqualiser.h"
#include "model/records/IGraphicEqualiserData.h"

#include <memory>

namespace OrvennaCore {
class IGangManager;
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IGraphicEqualiserBand;

// Binds the graphic equalisers to their "GraphicEqualiser" records; after each load the
// equaliser rejoins its gang and its bands are loaded. A snapshot never sets the gang id.
class GraphicEqualiserDataLoader
    : public DataLoader<OrvennaCore::IGraphicEqualiser, OrvennaCore::IGraphicEqualiserData>
{
public:
    using Repository =
        OrvennaCore::IRepository<OrvennaCore::IGraphicEqualiser, OrvennaCore::IGraphicEqualiserData>;

    GraphicEqualiserDataLoader(std::shared_ptr<Repository> repository,
                               std::shared_ptr<IDataLoader<IGraphicEqualiserBand>> bandLoader,
                               std::shared_ptr<OrvennaCore::IGangManager> gangManager,
                               std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);

    void entityLoaded(OrvennaCore::IGraphicEqualiser *equaliser, bool sessionRecordAttached,
                      const DataLoadContext &context) override;

private:
    std::shared_ptr<IDataLoader<IGraphicEqualiserBand>> m_bandLoader;
    std::shared_ptr<OrvennaCore::IGangManager> m_gangManager;
};

} // namespace Orvenna::Core
