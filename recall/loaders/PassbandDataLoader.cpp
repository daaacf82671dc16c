/*
 * Maps the low-pass and high-pass settings of a filter block to its record, one row for each
 * frequency and each switch. The constructor gives the rows to the DataLoader base, and one scope
 * predicate governs them all, so a recall can't take one filter of the pair and leave the other.
 */
#include "recall/loaders/PassbandDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IPassband;
using OrvennaCore::IPassbandData;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up.
auto fields()
{
    // Read from the bottom, a recall sets highPassEnabled, highPassFrequency, lowPassEnabled and
    // lowPassFrequency, so each switch is set before its own frequency. A new record is filled the
    // other way round, frequency before switch. Keep each pair together when adding a row.
    return std::make_tuple(
        LoaderPropertyMapping{&IScopeManager::isPassbandInScope, &IPassband::lowPassFilterFrequencyProperty,
                              &IPassbandData::setLowPassFrequency, &IPassbandData::lowPassFrequency,
                              "lowPassFrequency"},
        LoaderPropertyMapping{&IScopeManager::isPassbandInScope, &IPassband::lowPassFilterEnabledProperty,
                              &IPassbandData::setLowPassEnabled, &IPassbandData::lowPassEnabled,
                              "lowPassEnabled"},
        LoaderPropertyMapping{&IScopeManager::isPassbandInScope, &IPassband::highPassFilterFrequencyProperty,
                              &IPassbandData::setHighPassFrequency, &IPassbandData::highPassFrequency,
                              "highPassFrequency"},
        LoaderPropertyMapping{&IScopeManager::isPassbandInScope, &IPassband::highPassFilterEnabledProperty,
                              &IPassbandData::setHighPassEnabled, &IPassbandData::highPassEnabled,
                              "highPassEnabled"});
}

} // namespace

PassbandDataLoader::PassbandDataLoader(std::shared_ptr<Repository> repository,
                                       std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IPassband, IPassbandData>(std::move(scopeManager), nullptr,
                                                               &IScopeManager::isPassbandInScope, fields()))
{}

} // namespace Orvenna::Core
