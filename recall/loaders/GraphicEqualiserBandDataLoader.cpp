#include "recall/loaders/GraphicEqualiserBandDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IGraphicEqualiserBandData;
using OrvennaCore::IScopeManager;

// The change signal's gain, delta and ganging mode are not used: the binding reads the getter,
// so ganged edits are stored like any other.
auto graphicEqualiserBandFields()
{
    return std::make_tuple(LoaderFunctionMapping{
        &IGraphicEqualiserBand::gainChanged, &IGraphicEqualiserBand::setGain, &IGraphicEqualiserBand::gain,
        &IGraphicEqualiserBandData::setGain, &IGraphicEqualiserBandData::gain, "gain"});
}

} // namespace

GraphicEqualiserBandDataLoader::GraphicEqualiserBandDataLoader(
    std::shared_ptr<Repository> repository, std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IGraphicEqualiserBand, IGraphicEqualiserBandData>(
                     std::move(scopeManager), nullptr, &IScopeManager::isGraphicEqualiserBandInScope,
                     graphicEqualiserBandFields()))
{}

} // namespace Orvenna::Core
