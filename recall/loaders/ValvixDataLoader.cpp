/*
 * Maps the drive, bias and on/off state of a Valvix block to its record and leaves loading to the
 * DataLoader base. The class keeps no state of its own; what sets it apart from its sibling
 * loaders is the table and the scope predicate.
 */
#include "recall/loaders/ValvixDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IScopeManager;
using OrvennaCore::IValvix;
using OrvennaCore::IValvixData;

// Entry order fills a new record; a recall runs it from the last row up.
auto fields()
{
    // A recall sets enabled first, then bias, then drive, while a new record is filled from drive
    // to enabled. A further row at the end would be recalled even before the switch.
    return std::make_tuple(LoaderPropertyMapping{&IScopeManager::isValvixInScope, &IValvix::driveProperty,
                                                 &IValvixData::setDrive, &IValvixData::drive, "drive"},
                           LoaderPropertyMapping{&IScopeManager::isValvixInScope, &IValvix::biasProperty,
                                                 &IValvixData::setBias, &IValvixData::bias, "bias"},
                           LoaderPropertyMapping{&IScopeManager::isValvixInScope, &IValvix::enabledProperty,
                                                 &IValvixData::setEnabled, &IValvixData::enabled, "enabled"});
}

} // namespace

// Repeats the predicate of the rows for the loader as a whole; change one and the other must
// follow, or the two scope tests would disagree.
ValvixDataLoader::ValvixDataLoader(std::shared_ptr<Repository> repository,
                                   std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IValvix, IValvixData>(std::move(scopeManager), nullptr,
                                                           &IScopeManager::isValvixInScope, fields()))
{}

} // namespace Orvenna::Core
