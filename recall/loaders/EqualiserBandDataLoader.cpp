/*
 * Lists the eleven values of an equaliser band as rows that tie the live band to its record, and
 * leaves loading, binding and recalling to DataLoader. Ten rows go through a property of the band
 * and share one scope predicate. The name has a change signal, a setter and a getter instead, and
 * no predicate in its row. The order of the rows matters, because a recall walks them backwards.
 */
#include "recall/loaders/EqualiserBandDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IEqualiserBand;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up, so the Q is set
// before the band's shape.
auto equaliserBandFields()
{
    // Deducing the pointer's type with auto works only while isEqualiserBandInScope has a single
    // overload; a second one would need the type written out.
    constexpr auto inScope = &IScopeManager::isEqualiserBandInScope;
    // A recall goes name, gain, frequency, qvalue, bandType, and then the dynamics from
    // dynamicsEnabled up to dynamicsRelease. The qvalue row has to stay below bandType to keep the
    // Q ahead of the shape, and the dynamics are switched on or off before their mode, threshold,
    // ratio and times are set.
    return std::make_tuple(
        LoaderPropertyMapping{inScope, &IEqualiserBand::dynamicsReleaseProperty,
                              &IEqualiserBandData::setDynamicsRelease, &IEqualiserBandData::dynamicsRelease,
                              "dynamicsRelease"},
        LoaderPropertyMapping{inScope, &IEqualiserBand::dynamicsAttackProperty,
                              &IEqualiserBandData::setDynamicsAttack, &IEqualiserBandData::dynamicsAttack,
                              "dynamicsAttack"},
        LoaderPropertyMapping{inScope, &IEqualiserBand::dynamicsRatioProperty,
                              &IEqualiserBandData::setDynamicsRatio, &IEqualiserBandData::dynamicsRatio,
                              "dynamicsRatio"},
        LoaderPropertyMapping{inScope, &IEqualiserBand::dynamicsThresholdProperty,
                              &IEqualiserBandData::setDynamicsThreshold,
                              &IEqualiserBandData::dynamicsThreshold, "dynamicsThreshold"},
        LoaderPropertyMapping{inScope, &IEqualiserBand::dynamicsModeProperty,
                              &IEqualiserBandData::setDynamicsMode, &IEqualiserBandData::dynamicsMode,
                              "dynamicsMode"},
        LoaderPropertyMapping{inScope, &IEqualiserBand::dynamicsEnabledProperty,
                              &IEqualiserBandData::setDynamicsEnabled, &IEqualiserBandData::dynamicsEnabled,
                              "dynamicsEnabled"},
        LoaderPropertyMapping{inScope, &IEqualiserBand::bandTypeProperty, &IEqualiserBandData::setBandType,
                              &IEqualiserBandData::bandType, "bandType"},
        LoaderPropertyMapping{inScope, &IEqualiserBand::qValueProperty, &IEqualiserBandData::setQvalue,
                              &IEqualiserBandData::qvalue, "qvalue"},
        LoaderPropertyMapping{inScope, &IEqualiserBand::frequencyProperty, &IEqualiserBandData::setFrequency,
                              &IEqualiserBandData::frequency, "frequency"},
        LoaderPropertyMapping{inScope, &IEqualiserBand::gainProperty, &IEqualiserBandData::setGain,
                              &IEqualiserBandData::gain, "gain"},
        LoaderFunctionMapping{&IEqualiserBand::nameChanged, &IEqualiserBand::setName,
                              &ICopyableEqualiserBand::name, &IEqualiserBandData::setName,
                              &IEqualiserBandData::name, "name"});
}

} // namespace

// The loader gets the same predicate as the property rows, and it is the only one given here that
// can cover the name. No crossfade manager is passed, so no row may rely on one.
EqualiserBandDataLoader::EqualiserBandDataLoader(std::shared_ptr<Repository> repository,
                                                 std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository), makeDataLoaderParts<IEqualiserBand, IEqualiserBandData>(
                                            std::move(scopeManager), nullptr,
                                            &IScopeManager::isEqualiserBandInScope, equaliserBandFields()))
{}

} // namespace Orvenna::Core
