/*
 * Stores the switch and mode of a multi-band dynamics block, then loads its three processors and
 * its passband. The two fields go through the DataLoader base by way of the table built here. The
 * parts have records of their own, so entityLoaded hands them to the processor and passband
 * loaders once the block's own load is ending.
 */
#include "recall/loaders/MultiBandDynamicsDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IMultiBandDynamics;
using OrvennaCore::IMultiBandDynamicsData;
using OrvennaCore::IScopeManager;

// A recall sets the switch before the mode; a new record takes the mode first.
auto multiBandDynamicsFields()
{
    // Both rows share this scope, and the constructor uses the same member for the block, so the
    // three uses should change together.
    constexpr auto inScope = &IScopeManager::isMultibandDynamicsInScope;
    return std::make_tuple(LoaderPropertyMapping{inScope, &IMultiBandDynamics::modeProperty,
                                                 &IMultiBandDynamicsData::setMode,
                                                 &IMultiBandDynamicsData::mode, "mode"},
                           LoaderPropertyMapping{inScope, &IMultiBandDynamics::enabledProperty,
                                                 &IMultiBandDynamicsData::setEnabled,
                                                 &IMultiBandDynamicsData::enabled, "enabled"});
}

} // namespace

// One processor loader is enough for the three processors, since the processor to load is passed
// with each call.
MultiBandDynamicsDataLoader::MultiBandDynamicsDataLoader(
    std::shared_ptr<Repository> repository,
    std::shared_ptr<IDataLoader<OrvennaCore::IDynamicsProcessor>> processorLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IPassband>> passbandLoader,
    std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IMultiBandDynamics, IMultiBandDynamicsData>(
                     std::move(scopeManager), nullptr, &IScopeManager::isMultibandDynamicsInScope,
                     multiBandDynamicsFields())),
      m_processorLoader(std::move(processorLoader)), m_passbandLoader(std::move(passbandLoader))
{}

void MultiBandDynamicsDataLoader::entityLoaded(OrvennaCore::IMultiBandDynamics *dynamics, bool,
                                               const DataLoadContext &context)
{
    // The processors are separate accessors and not a list, so each needs its own call; a
    // processor left out here would not be loaded with the block.
    m_processorLoader->load(dynamics->firstProcessor(), context);
    m_processorLoader->load(dynamics->secondProcessor(), context);
    m_processorLoader->load(dynamics->thirdProcessor(), context);
    // The block has a single passband, loaded once after the processors.
    m_passbandLoader->load(dynamics->passband(), context);
}

} // namespace Orvenna::Core
