/*
 * Maps an effect to its record through one table that holds the parameters of all effect kinds
 * and, in the last row, the type. The table is walked downwards to fill a new record and upwards
 * to recall one, so a recall begins with the type. EffectTypeMapping reports whether the effect
 * took that type; if it did not, the parameter rows above are left out. The EnumerationRange
 * specialisations bound the enum values that a recall takes from a record.
 */
#include "recall/loaders/EffectDataLoader.h"

#include "recall/mapping/EffectFields.h"
#include "recall/mapping/LoaderMappings.h"
#include "recall/mapping/RecordValue.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

// The stored type and delay unit a recall accepts.
template <> struct EnumerationRange<OrvennaCore::EffectType>
{
    // The limits name the lowest and highest accepted enumerators. An effect type added past
    // TenTapDelay needs the maximum moved with it, or a recall would turn the stored value down.
    static constexpr int minimum = OrvennaCore::NoEffect;
    static constexpr int maximum = OrvennaCore::TenTapDelay;
};

// C++ wants a specialisation declared before any use that would instantiate the template for the
// same enum, and not inside a nested unnamed namespace. Both specialisations therefore stand here,
// ahead of the table and outside the namespace that holds it.
template <> struct EnumerationRange<OrvennaCore::DelayUnit>
{
    static constexpr int minimum = OrvennaCore::Unit_Ms;
    static constexpr int maximum = OrvennaCore::Unit_Samples;
};

namespace {

using OrvennaCore::IEffect;
using OrvennaCore::IEffectData;
using OrvennaCore::IScopeManager;

// The type row. When the console refuses a recalled type (no delay line free), the recall ends
// here: the parameters would otherwise reach the kinds and the record would take the live kind's
// values in place of the ones it stored.
struct EffectTypeMapping
{
    // The template arguments are spelled out because C++ deduces none for a non-static data
    // member, whereas the rows built directly in the table have theirs deduced. They have to match
    // the member pointers that the last row of effectFields passes in, so a changed signature of
    // the record's setter or getter must be followed here.
    LoaderPropertyMapping<bool (IScopeManager::*)(IEffect *, quint64), decltype(&IEffect::typeProperty),
                          void (IEffectData::*)(OrvennaCore::EffectType),
                          OrvennaCore::EffectType (IEffectData::*)() const>
        type;

    // Binding, filling and comparing go to the wrapped row as they are; only recall adds something
    // to it.
    template <typename Data, typename FieldMappings>
    void bind(IEffect *effect, const std::shared_ptr<MappingData<Data>> &data, FieldMappings &mappings) const
    {
        type.bind(effect, data, mappings);
    }
    template <typename Data> void fill(IEffect *effect, Data &record) const { type.fill(effect, record); }
    // After a refused type the record still holds the stored type and the session record the live
    // one, so the two differ here. DataLoader then does not remember the record as unchanged, and
    // the next load of that snapshot tries the recall again instead of taking the shortcut.
    template <typename Data> bool storesSame(const Data &first, const Data &second) const
    {
        return type.storesSame(first, second);
    }
    // Returns true when the effect has the stored type after the attempt, which lets the parameter
    // rows run. Say the record stores TenTapDelay and the effect is still at NoEffect: the two
    // differ, the result is false, and rows such as delay, feedback and spread are not recalled. A
    // stored type outside the EnumerationRange ends the same way, since the effect keeps the type
    // it had.
    template <typename Data, typename ScopeManager>
    bool recall(const GuardedRecord<Data> &record, IEffect *effect,
                const RecallContext<ScopeManager> &context) const
    {
        type.recall(record, effect, context);
        // The lambda hands the type out by value, so the live effect is asked only after the
        // guarded access to the record has ended.
        const auto stored = record.access([](Data &data) { return data.effectType(); });
        // The live type decides, not the outcome of the call above: an effect that already had the
        // stored type counts as a success even if nothing had to be set.
        return stored == effect->type();
    }
};

// Entry order fills a new record; a recall runs it from the type up to the ten-tap spread.
auto effectFields()
{
    namespace F = EffectFields;
    // The parameter rows take their change signal from IEffect but read and write through the free
    // functions of EffectFields. Apart from the tap-tempo switch they name no scope predicate.
    // After the type, a recall sets highPassFrequency, lowPassFrequency and so on upwards: delay
    // comes before feedback and unit, and spread is last. A new parameter row has to stand above
    // the type row; below it, the value would be recalled before the type and would escape the
    // check on a refused type.
    return std::make_tuple(
        LoaderFunctionMapping{&IEffect::spreadChanged, &F::setSpread, &F::spread, &IEffectData::setSpread,
                              &IEffectData::spread, "spread"},
        LoaderFunctionMapping{&IEffect::rampChanged, &F::setRamp, &F::ramp, &IEffectData::setRamp,
                              &IEffectData::ramp, "ramp"},
        LoaderFunctionMapping{&IEffect::echoesChanged, &F::setEchoes, &F::echoes, &IEffectData::setEchoes,
                              &IEffectData::echoes, "echoes"},
        LoaderFunctionMapping{&IEffect::offsetChanged, &F::setOffset, &F::offset, &IEffectData::setOffset,
                              &IEffectData::offset, "offset"},
        LoaderFunctionMapping{&IEffect::widthChanged, &F::setWidth, &F::width, &IEffectData::setWidth,
                              &IEffectData::width, "width"},
        LoaderFunctionMapping{&IEffect::modulationShapeChanged, &F::setModulationShape, &F::modulationShape,
                              &IEffectData::setModulationShape, &IEffectData::modulationShape,
                              "modulationShape"},
        LoaderFunctionMapping{&IEffect::leftModulationDepthChanged, &F::setLeftModulationDepth,
                              &F::leftModulationDepth, &IEffectData::setLeftModulationDepth,
                              &IEffectData::leftModulationDepth, "leftModulationDepth"},
        LoaderFunctionMapping{&IEffect::leftModulationRateChanged, &F::setLeftModulationRate,
                              &F::leftModulationRate, &IEffectData::setLeftModulationRate,
                              &IEffectData::leftModulationRate, "leftModulationRate"},
        LoaderFunctionMapping{&IEffect::rightDelayChanged, &F::setRightDelay, &F::rightDelay,
                              &IEffectData::setRightDelay, &IEffectData::rightDelay, "rightDelay"},
        LoaderFunctionMapping{&IEffect::leftDelayChanged, &F::setLeftDelay, &F::leftDelay,
                              &IEffectData::setLeftDelay, &IEffectData::leftDelay, "leftDelay"},
        LoaderFunctionMapping{&IEffect::crossFrequencyChanged, &F::setCrossFrequency, &F::crossFrequency,
                              &IEffectData::setCrossFrequency, &IEffectData::crossFrequency,
                              "crossFrequency"},
        LoaderFunctionMapping{&IEffect::highDriveChanged, &F::setHighDrive, &F::highDrive,
                              &IEffectData::setHighDrive, &IEffectData::highDrive, "highDrive"},
        LoaderFunctionMapping{&IEffect::highBoostChanged, &F::setHighBoost, &F::highBoost,
                              &IEffectData::setHighBoost, &IEffectData::highBoost, "highBoost"},
        LoaderFunctionMapping{&IEffect::midDriveChanged, &F::setMidDrive, &F::midDrive,
                              &IEffectData::setMidDrive, &IEffectData::midDrive, "midDrive"},
        LoaderFunctionMapping{&IEffect::midFrequencyChanged, &F::setMidFrequency, &F::midFrequency,
                              &IEffectData::setMidFrequency, &IEffectData::midFrequency, "midFrequency"},
        LoaderFunctionMapping{&IEffect::lowDriveChanged, &F::setLowDrive, &F::lowDrive,
                              &IEffectData::setLowDrive, &IEffectData::lowDrive, "lowDrive"},
        LoaderFunctionMapping{&IEffect::lowFrequencyChanged, &F::setLowFrequency, &F::lowFrequency,
                              &IEffectData::setLowFrequency, &IEffectData::lowFrequency, "lowFrequency"},
        // Never in scope: a snapshot takes the live switch and never sets it.
        ScopedLoaderFunctionMapping{&IScopeManager::isEffectTapTempoSwitchInScope,
                                    &IEffect::globalTapTempoEnabledChanged, &F::setGlobalTapTempoEnabled,
                                    &F::globalTapTempoEnabled, &IEffectData::setGlobalTapTempoEnabled,
                                    &IEffectData::globalTapTempoEnabled, "globalTapTempoEnabled"},
        LoaderFunctionMapping{&IEffect::unitChanged, &F::setUnit, &F::unit, &IEffectData::setUnit,
                              &IEffectData::unit, "unit"},
        LoaderFunctionMapping{&IEffect::feedbackChanged, &F::setFeedback, &F::feedback,
                              &IEffectData::setFeedback, &IEffectData::feedback, "feedback"},
        LoaderFunctionMapping{&IEffect::delayChanged, &F::setDelay, &F::delay, &IEffectData::setDelay,
                              &IEffectData::delay, "delay"},
        LoaderFunctionMapping{&IEffect::dampingChanged, &F::setDamping, &F::damping, &IEffectData::setDamping,
                              &IEffectData::damping, "damping"},
        LoaderFunctionMapping{&IEffect::preDelayChanged, &F::setPreDelay, &F::preDelay,
                              &IEffectData::setPreDelay, &IEffectData::preDelay, "preDelay"},
        LoaderFunctionMapping{&IEffect::decayChanged, &F::setDecay, &F::decay, &IEffectData::setDecay,
                              &IEffectData::decay, "decay"},
        LoaderFunctionMapping{&IEffect::dryWetMixChanged, &F::setDryWetMix, &F::dryWetMix,
                              &IEffectData::setDryWetMix, &IEffectData::dryWetMix, "dryWetMix"},
        LoaderFunctionMapping{&IEffect::earlyReflectionsChanged, &F::setEarlyReflections,
                              &F::earlyReflections, &IEffectData::setEarlyReflections,
                              &IEffectData::earlyReflections, "earlyReflections"},
        LoaderFunctionMapping{&IEffect::modulationDepthChanged, &F::setModulationDepth, &F::modulationDepth,
                              &IEffectData::setModulationDepth, &IEffectData::modulationDepth,
                              "modulationDepth"},
        LoaderFunctionMapping{&IEffect::modulationRateChanged, &F::setModulationRate, &F::modulationRate,
                              &IEffectData::setModulationRate, &IEffectData::modulationRate,
                              "modulationRate"},
        LoaderFunctionMapping{&IEffect::lowPassFrequencyChanged, &F::setLowPassFrequency,
                              &F::lowPassFrequency, &IEffectData::setLowPassFrequency,
                              &IEffectData::lowPassFrequency, "lowPassFrequency"},
        LoaderFunctionMapping{&IEffect::highPassFrequencyChanged, &F::setHighPassFrequency,
                              &F::highPassFrequency, &IEffectData::setHighPassFrequency,
                              &IEffectData::highPassFrequency, "highPassFrequency"},
        EffectTypeMapping{{&IScopeManager::isEffectInScope, &IEffect::typeProperty,
                           &IEffectData::setEffectType, &IEffectData::effectType, "effectType"}});
}

} // namespace

// The loader's predicate is the one the type row asks too, and the plain parameter rows bring no
// other. The scope manager can be moved away because this class keeps no copy and adds no step
// after a load. Null takes the crossfade manager's place, so no row here may depend on one.
EffectDataLoader::EffectDataLoader(std::shared_ptr<Repository> repository,
                                   std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IEffect, IEffectData>(std::move(scopeManager), nullptr,
                                                           &IScopeManager::isEffectInScope, effectFields()))
{}

} // namespace Orvenna::Core
