/*
 * Stores the switch, mode and side-chain switch of a keyed dynamics block, then loads the two
 * parts that have records of their own. The DataLoader base handles the three fields through the
 * table passed by the constructor. At the end of a load, entityLoaded gives the processor and then
 * the passband to their loaders, with the context it received.
 */
#include "recall/loaders/KeyedDynamicsDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IKeyedDynamics;
using OrvennaCore::IKeyedDynamicsData;
using OrvennaCore::IScopeManager;

// On a recall the rows run upwards: the switch, then the mode, then the side-chain switch. A new
// record is filled the other way round.
auto keyedDynamicsFields()
{
    // Held once so that the three rows cannot drift apart in scope; the constructor names the same
    // member again for the whole block.
    constexpr auto inScope = &IScopeManager::isKeyedDynamicsInScope;
    return std::make_tuple(
        LoaderPropertyMapping{inScope, &IKeyedDynamics::sideChainEnabledProperty,
                              &IKeyedDynamicsData::setSideChainEnabled, &IKeyedDynamicsData::sideChainEnabled,
                              "sideChainEnabled"},
        LoaderPropertyMapping{inScope, &IKeyedDynamics::modeProperty, &IKeyedDynamicsData::setMode,
                              &IKeyedDynamicsData::mode, "mode"},
        LoaderPropertyMapping{inScope, &IKeyedDynamics::enabledProperty, &IKeyedDynamicsData::setEnabled,
                              &IKeyedDynamicsData::enabled, "enabled"});
}

} // namespace

// Both child loaders are kept as members because entityLoaded needs them on later loads; the
// nullptr means no crossfade manager.
KeyedDynamicsDataLoader::KeyedDynamicsDataLoader(
    std::shared_ptr<Repository> repository,
    std::shared_ptr<IDataLoader<OrvennaCore::IDynamicsProcessor>> processorLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IPassband>> passbandLoader,
    std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository), makeDataLoaderParts<IKeyedDynamics, IKeyedDynamicsData>(
                                            std::move(scopeManager), nullptr,
                                            &IScopeManager::isKeyedDynamicsInScope, keyedDynamicsFields())),
      m_processorLoader(std::move(processorLoader)), m_passbandLoader(std::move(passbandLoader))
{}

void KeyedDynamicsDataLoader::entityLoaded(OrvennaCore::IKeyedDynamics *dynamics, bool,
                                           const DataLoadContext &context)
{
    m_processorLoader->load(dynamics->processor(), context);
    m_passbandLoader->load(dynamics->passband(), context);
}

} // namespace Orvenna::Core
