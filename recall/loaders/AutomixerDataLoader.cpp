/*
 * Ties four automixer values, an enabled switch and a floor for each of the mixers A and B, to
 * their stored record. The class adds no load step of its own; it only supplies the field table
 * and the scope test to the DataLoader base.
 */
#include "recall/loaders/AutomixerDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IScopeManager;

auto automixerFields()
{
    // All rows share this test, which the constructor also gives for the loader as a whole, so the
    // four values are in or out of scope together.
    constexpr auto inScope = &IScopeManager::isAutomixerInScope;
    return std::make_tuple(
        LoaderPropertyMapping{inScope, &IAutomixer::mixerBFloorProperty, &IAutomixerData::setMixerBFloor,
                              &IAutomixerData::mixerBFloor, "mixerBFloor"},
        LoaderPropertyMapping{inScope, &IAutomixer::mixerAFloorProperty, &IAutomixerData::setMixerAFloor,
                              &IAutomixerData::mixerAFloor, "mixerAFloor"},
        LoaderPropertyMapping{inScope, &IAutomixer::mixerBEnabledProperty, &IAutomixerData::setMixerBEnabled,
                              &IAutomixerData::mixerBEnabled, "mixerBEnabled"},
        LoaderPropertyMapping{inScope, &IAutomixer::mixerAEnabledProperty, &IAutomixerData::setMixerAEnabled,
                              &IAutomixerData::mixerAEnabled, "mixerAEnabled"});
}

} // namespace

// No crossfade manager is passed because none of the rows is a crossfade mapping.
AutomixerDataLoader::AutomixerDataLoader(std::shared_ptr<Repository> repository,
                                         std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IAutomixer, IAutomixerData>(
                     std::move(scopeManager), nullptr, &IScopeManager::isAutomixerInScope, automixerFields()))
{}

} // namespace Orvenna::Core
