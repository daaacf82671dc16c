/*
 * Describes the eight values of a dynamics processor as a table of rows and hands it to
 * DataLoader, which does the loading, binding and recalling. A row pairs a live property with the
 * setter and getter of the record. The rows and the loader itself ask one scope predicate, so no
 * value has a scope of its own. Nothing is added to the base's steps.
 */
#include "recall/loaders/DynamicsProcessorDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IDynamicsProcessor;
using OrvennaCore::IDynamicsProcessorData;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up.
auto fields()
{
    // A recall sets gain first, then range, threshold, knee, ratio, attack, release and hold. A
    // row's place decides both orders: one added below gain would be filled last and recalled
    // first.
    return std::make_tuple(
        LoaderPropertyMapping{&IScopeManager::isDynamicsProcessorInScope, &IDynamicsProcessor::holdProperty,
                              &IDynamicsProcessorData::setHold, &IDynamicsProcessorData::hold, "hold"},
        LoaderPropertyMapping{&IScopeManager::isDynamicsProcessorInScope,
                              &IDynamicsProcessor::releaseProperty, &IDynamicsProcessorData::setRelease,
                              &IDynamicsProcessorData::release, "release"},
        LoaderPropertyMapping{&IScopeManager::isDynamicsProcessorInScope, &IDynamicsProcessor::attackProperty,
                              &IDynamicsProcessorData::setAttack, &IDynamicsProcessorData::attack, "attack"},
        LoaderPropertyMapping{&IScopeManager::isDynamicsProcessorInScope, &IDynamicsProcessor::ratioProperty,
                              &IDynamicsProcessorData::setRatio, &IDynamicsProcessorData::ratio, "ratio"},
        LoaderPropertyMapping{&IScopeManager::isDynamicsProcessorInScope, &IDynamicsProcessor::kneeProperty,
                              &IDynamicsProcessorData::setKnee, &IDynamicsProcessorData::knee, "knee"},
        LoaderPropertyMapping{&IScopeManager::isDynamicsProcessorInScope,
                              &IDynamicsProcessor::thresholdProperty, &IDynamicsProcessorData::setThreshold,
                              &IDynamicsProcessorData::threshold, "threshold"},
        LoaderPropertyMapping{&IScopeManager::isDynamicsProcessorInScope, &IDynamicsProcessor::rangeProperty,
                              &IDynamicsProcessorData::setRange, &IDynamicsProcessorData::range, "range"},
        LoaderPropertyMapping{&IScopeManager::isDynamicsProcessorInScope, &IDynamicsProcessor::gainProperty,
                              &IDynamicsProcessorData::setGain, &IDynamicsProcessorData::gain, "gain"});
}

} // namespace

// Null stands in the crossfade manager's place, so a row that needs one can't be added without
// passing one in. When a snapshot has no record and the load asks for defaults, the base applies
// the header's EntityDefaults before it creates the record, which is then filled with the defaults
// of the processor's type.
DynamicsProcessorDataLoader::DynamicsProcessorDataLoader(
    std::shared_ptr<Repository> repository, std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IDynamicsProcessor, IDynamicsProcessorData>(
                     std::move(scopeManager), nullptr, &IScopeManager::isDynamicsProcessorInScope, fields()))
{}

} // namespace Orvenna::Core
