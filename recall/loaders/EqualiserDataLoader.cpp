/*
 * Stores one switch for a channel equaliser and leaves the rest to two other loaders. The
 * constructor hands a one-row field table to the DataLoader base, which does the binding. When a
 * load ends, entityLoaded passes the same context on to the passband loader and then to the band
 * loader.
 */
#include "recall/loaders/EqualiserDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IEqualiser;
using OrvennaCore::IEqualiserData;
using OrvennaCore::IScopeManager;

// One row is enough because the passband and the bands have records and loaders of their own.
auto equaliserFields()
{
    return std::make_tuple(LoaderPropertyMapping{&IScopeManager::isEqualiserInScope,
                                                 &IEqualiser::enabledProperty, &IEqualiserData::setEnabled,
                                                 &IEqualiserData::enabled, "enabled"});
}

} // namespace

// The nullptr sits where the input channel loader passes its crossfade manager, so the switch is
// recalled without a fade.
EqualiserDataLoader::EqualiserDataLoader(std::shared_ptr<Repository> repository,
                                         std::shared_ptr<IDataLoader<OrvennaCore::IEqualiserBand>> bandLoader,
                                         std::shared_ptr<IDataLoader<OrvennaCore::IPassband>> passbandLoader,
                                         std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository), makeDataLoaderParts<IEqualiser, IEqualiserData>(
                                            std::move(scopeManager), nullptr,
                                            &IScopeManager::isEqualiserInScope, equaliserFields())),
      m_bandLoader(std::move(bandLoader)), m_passbandLoader(std::move(passbandLoader))
{}

void EqualiserDataLoader::entityLoaded(OrvennaCore::IEqualiser *equaliser, bool,
                                       const DataLoadContext &context)
{
    m_passbandLoader->load(equaliser->passband(), context);
    // One shared loader serves all the bands in turn; an equaliser without bands loads nothing
    // here.
    for (OrvennaCore::IEqualiserBand *band : equaliser->bands())
        m_bandLoader->load(band, context);
}

} // namespace Orvenna::Core
