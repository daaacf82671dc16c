/*
 * Stores a graphic equaliser's gang id, output trim and switch, then restores what depends on
 * them. The DataLoader base works from the field table built here. At the end of a load,
 * entityLoaded reads the gang id back from the equaliser, joins the matching gang if there is one,
 * and then passes the bands to their own loader with the same context.
 */
#include "recall/loaders/GraphicEqualiserDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/gangs/Gang.h"
#include "assembly/gangs/IGangManager.h"
#include "assembly/scopes/IScopeManager.h"
#include "model/blocks/IGraphicEqualiserBand.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IGraphicEqualiser;
using OrvennaCore::IGraphicEqualiserData;
using OrvennaCore::IScopeManager;

// Rows run upwards on a recall: the switch first, then the trim, and the gang id last. Only the
// gang id row names a scope of its own; the other two rely on the scope given to the loader in the
// constructor.
auto graphicEqualiserFields()
{
    return std::make_tuple(
        ScopedLoaderFunctionMapping{&IScopeManager::isGraphicEqualiserGangInScope,
                                    &IGraphicEqualiser::gangIdChanged, &IGraphicEqualiser::setGangId,
                                    &IGraphicEqualiser::gangId, &IGraphicEqualiserData::setGangId,
                                    &IGraphicEqualiserData::gangId, "gangId"},
        LoaderFunctionMapping{&IGraphicEqualiser::outputTrimChanged, &IGraphicEqualiser::setOutputTrim,
                              &IGraphicEqualiser::outputTrim, &IGraphicEqualiserData::setOutputTrim,
                              &IGraphicEqualiserData::outputTrim, "outputTrim"},
        LoaderFunctionMapping{&IGraphicEqualiser::enabledChanged, &IGraphicEqualiser::setEnabled,
                              &IGraphicEqualiser::enabled, &IGraphicEqualiserData::setEnabled,
                              &IGraphicEqualiserData::enabled, "enabled"});
}

} // namespace

GraphicEqualiserDataLoader::GraphicEqualiserDataLoader(
    std::shared_ptr<Repository> repository, std::shared_ptr<IDataLoader<IGraphicEqualiserBand>> bandLoader,
    std::shared_ptr<OrvennaCore::IGangManager> gangManager,
    std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IGraphicEqualiser, IGraphicEqualiserData>(
                     std::move(scopeManager), nullptr, &IScopeManager::isGraphicEqualiserInScope,
                     graphicEqualiserFields())),
      m_bandLoader(std::move(bandLoader)), m_gangManager(std::move(gangManager))
{}

// The id is taken from the equaliser and not from a record, so the join also works when the load
// left the id as it was.
void GraphicEqualiserDataLoader::entityLoaded(OrvennaCore::IGraphicEqualiser *equaliser, bool,
                                              const DataLoadContext &context)
{
    // Zero means no gang, and the gang manager may be null; in both cases the join is skipped but
    // the bands below are still loaded.
    if (const quint64 gangId = equaliser->gangId(); gangId != 0 && m_gangManager) {
        // The result is a non-owning handle, so it is tested for expiry before use: an id with no
        // live gang behind it leaves the equaliser unjoined.
        const auto gang = m_gangManager->graphicEqualiserGang(gangId);
        if (!gang.expired() && equaliser->gangController())
            equaliser->gangController()->joinGang(gang);
    }
    for (IGraphicEqualiserBand *band : equaliser->bands())
        m_bandLoader->load(band, context);
}

} // namespace Orvenna::Core
