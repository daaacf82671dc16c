/*
 * Declares a loader that adds only a constructor to DataLoader, since a band has no child blocks
 * to load afterwards.
 */
#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/records/IGraphicEqualiserBandData.h"

#include <memory>

namespace OrvennaCore {
// A forward declaration is enough for the shared_ptr parameter; the source file includes the full
// type to name its scope member.
class IScopeManager;
}

namespace Orvenna::Core {

// Binds the gain of one graphic-equaliser band to its "GraphicEqualiserBand" records.
class GraphicEqualiserBandDataLoader
    : public DataLoader<IGraphicEqualiserBand, OrvennaCore::IGraphicEqualiserBandData>
{
public:
    using Repository =
        OrvennaCore::IRepository<IGraphicEqualiserBand, OrvennaCore::IGraphicEqualiserBandData>;

    GraphicEqualiserBandDataLoader(std::shared_ptr<Repository> repository,
                                   std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
