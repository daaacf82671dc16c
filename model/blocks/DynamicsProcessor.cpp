/*
 * Holds the settings of one dynamics block in four parameter sets and picks the one in use by the
 * current processor type. Setters go through the inherited properties, whose store methods clamp
 * the value and hand it to write; the getters read the same set without the lock. While the
 * console loads a snapshot, writes land in set 0 as a staging area, and finalizeSnapshotLoad later
 * moves them through the properties into the active set. A change of processor type can switch the
 * set, so it announces values that no setter touched.
 */
#include "model/blocks/DynamicsProcessor.h"

#include "model/IConsoleState.h"
#include "model/QueuedCallBatch.h"
#include "model/meters/IMeter.h"
#include "model/property/ValueChangeObservers.h"

namespace OrvennaCore {

namespace {

namespace Limits = Orvenna::Core::Limits::DynamicsProcessor;
using Orvenna::Common::clampToLimits;
using Orvenna::Common::makeMemberObserver;

// Marks changes made through the setters, and also the staged values that are applied when a
// snapshot load ends.
constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;
// Marks announcements made because a set was reset or switched, not because a setter stored
// something new.
constexpr Orvenna::Common::ValueChangeOrigin ReannounceOrigin = 2;

} // namespace

// The console state may be null; the block then never forces announcements and never stages
// writes.
DynamicsProcessor::DynamicsProcessor(IConsoleState *consoleState, quint16 addressNumber,
                                     quint16 channelNumber, ChannelType channelType,
                                     DynamicsType dynamicsType, quint16 bandIndex, const QString &address,
                                     std::shared_ptr<IMeter> meter, QObject *parent)
    : IControllableDynamicsProcessor(parent), m_consoleState(consoleState), m_addressNumber(addressNumber),
      m_channelNumber(channelNumber), m_channelType(channelType), m_dynamicsType(dynamicsType),
      m_bandIndex(bandIndex), m_address(address), m_meter(std::move(meter)),
      m_dataScope(channelType == SoloChannelType ? 1 : 3)
{
    // These observers turn property changes into the signals of the interface, so the code below
    // calls set or announce and emits just the listen and processor type signals itself.
    enabledProperty.addObserver(makeMemberObserver<bool>(this, &IDynamicsProcessor::enabledChanged));
    gainProperty.addObserver(makeMemberObserver<float>(this, &IDynamicsProcessor::gainChanged));
    rangeProperty.addObserver(makeMemberObserver<float>(this, &IDynamicsProcessor::rangeChanged));
    thresholdProperty.addObserver(makeMemberObserver<float>(this, &IDynamicsProcessor::thresholdChanged));
    kneeProperty.addObserver(makeMemberObserver<int>(this, &IDynamicsProcessor::kneeChanged));
    ratioProperty.addObserver(makeMemberObserver<float>(this, &IDynamicsProcessor::ratioChanged));
    attackProperty.addObserver(makeMemberObserver<float>(this, &IDynamicsProcessor::attackChanged));
    releaseProperty.addObserver(makeMemberObserver<float>(this, &IDynamicsProcessor::releaseChanged));
    holdProperty.addObserver(makeMemberObserver<float>(this, &IDynamicsProcessor::holdChanged));

    // A recall ends on its worker thread; the staged values are applied on ours.
    if (m_consoleState)
        (new Orvenna::Core::QueuedCallBatch(this, Orvenna::Core::QueuedCallBatch::threadQueue()))
            ->relayAcross(m_consoleState.data(), &IConsoleState::snapshotLoadEnds, this,
                          &DynamicsProcessor::finalizeSnapshotLoad);

    // The sets are zero until here. The processor type is still OffProcessor, so the getters read
    // set 0 afterwards, while the other three sets wait with their own defaults for a type change.
    resetToTypeDefaults();
}

QString DynamicsProcessor::address() const
{
    return m_address;
}

quint16 DynamicsProcessor::addressNumber() const
{
    return m_addressNumber;
}

quint16 DynamicsProcessor::channelNumber() const
{
    return m_channelNumber;
}

ChannelType DynamicsProcessor::channelType() const
{
    return m_channelType;
}

DynamicsType DynamicsProcessor::dynamicsType() const
{
    return m_dynamicsType;
}

quint16 DynamicsProcessor::bandIndex() const
{
    return m_bandIndex;
}

void DynamicsProcessor::setEnabled(bool enabled)
{
    enabledProperty.set(enabled, forcing(), EditOrigin);
}

void DynamicsProcessor::setListen(bool listen)
{
    // The exchange stores the new value and returns the old one in a single step, so two threads
    // setting the same value cannot both see a change. Listen lies outside the parameter sets and
    // takes effect at once, even during a snapshot load.
    if (m_listen.exchange(listen) == listen && !forcing())
        return;
    emit listenChanged(listen);
}

void DynamicsProcessor::setGain(float gain)
{
    gainProperty.set(gain, forcing(), EditOrigin);
}

void DynamicsProcessor::setRange(float range)
{
    rangeProperty.set(range, forcing(), EditOrigin);
}

void DynamicsProcessor::setThreshold(float threshold)
{
    thresholdProperty.set(threshold, forcing(), EditOrigin);
}

void DynamicsProcessor::setKnee(int knee)
{
    kneeProperty.set(knee, forcing(), EditOrigin);
}

void DynamicsProcessor::setRatio(float ratio)
{
    ratioProperty.set(ratio, forcing(), EditOrigin);
}

void DynamicsProcessor::setAttack(float attack)
{
    attackProperty.set(attack, forcing(), EditOrigin);
}

void DynamicsProcessor::setRelease(float release)
{
    releaseProperty.set(release, forcing(), EditOrigin);
}

void DynamicsProcessor::setHold(float hold)
{
    holdProperty.set(hold, forcing(), EditOrigin);
}

bool DynamicsProcessor::listen() const
{
    return m_listen.load();
}

bool DynamicsProcessor::enabled() const
{
    const bool on = m_processorType.load() != OffProcessor;
    // A multi-band block counts as enabled as soon as its type is not OffProcessor, and m_enabled
    // is not consulted. Other dynamics types need both: GateProcessor with m_enabled false gives
    // false.
    if (m_dynamicsType == MultiBandDynamicsType)
        return on;
    return on && m_enabled.load();
}

float DynamicsProcessor::gain() const
{
    return read(GainParameter);
}

float DynamicsProcessor::range() const
{
    return read(RangeParameter);
}

float DynamicsProcessor::threshold() const
{
    return read(ThresholdParameter);
}

int DynamicsProcessor::knee() const
{
    // The cast loses nothing, because storeKnee and the defaults put whole numbers into the set.
    return static_cast<int>(read(KneeParameter));
}

float DynamicsProcessor::ratio() const
{
    return read(RatioParameter);
}

float DynamicsProcessor::attack() const
{
    return read(AttackParameter);
}

float DynamicsProcessor::release() const
{
    return read(ReleaseParameter);
}

float DynamicsProcessor::hold() const
{
    return read(HoldParameter);
}

std::weak_ptr<IMeter> DynamicsProcessor::meter() const
{
    // Callers get a weak pointer, so keeping it does not prolong the life of the meter.
    return m_meter;
}

int DynamicsProcessor::dataScope() const
{
    return m_dataScope;
}

// Writes defaults into all four sets, not just the active one, so that a later change of processor
// type also finds fresh values. The sets are filled directly rather than through the properties,
// which is why a separate announcement is needed at the end.
void DynamicsProcessor::resetToTypeDefaults()
{
    if (m_listen.exchange(false) || forcing())
        emit listenChanged(false);

    enabledProperty.set(m_dynamicsType == MultiBandDynamicsType, false, EditOrigin);

    {
        // Keeps write and the staging copy out while the sets are refilled. Getters do not take
        // this lock and may briefly see a mix of old and new values.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int set = 0; set < int(m_sets.size()); ++set) {
            const ParameterSet values = defaultSet(set);
            for (int parameter = 0; parameter < ParameterCount; ++parameter)
                m_sets[set][parameter].store(values[parameter], std::memory_order_release);
        }
        // Staged values of a running load would otherwise overwrite the defaults.
        m_loadPending = false;
    }

    // Runs after the lock is released: an observer that calls a setter would lock m_mutex again,
    // and std::mutex is not recursive. The eight parameters are announced whether or not they
    // changed.
    announceParameters(ReannounceOrigin);
}

// Takes the values that the other block currently exposes and stores them in the set chosen by
// this block's own processor type; the type itself is not copied. During a snapshot load the
// numeric values are staged like other writes. A null source or the block itself changes nothing.
void DynamicsProcessor::copyFrom(const Orvenna::Core::ICopyableDynamicsProcessor *other)
{
    if (!other || other == static_cast<const Orvenna::Core::ICopyableDynamicsProcessor *>(this))
        return;

    const bool otherListen = other->listen();
    if (m_listen.exchange(otherListen) != otherListen || forcing())
        emit listenChanged(otherListen);

    enabledProperty.set(other->enabled(), false, CopyOrigin);
    gainProperty.set(other->gain(), false, CopyOrigin);
    rangeProperty.set(other->range(), false, CopyOrigin);
    thresholdProperty.set(other->threshold(), false, CopyOrigin);
    kneeProperty.set(other->knee(), false, CopyOrigin);
    ratioProperty.set(other->ratio(), false, CopyOrigin);
    attackProperty.set(other->attack(), false, CopyOrigin);
    releaseProperty.set(other->release(), false, CopyOrigin);
    holdProperty.set(other->hold(), false, CopyOrigin);
}

DynamicsProcessorType DynamicsProcessor::processorType() const
{
    return static_cast<DynamicsProcessorType>(m_processorType.load());
}

void DynamicsProcessor::setProcessorType(DynamicsProcessorType type)
{
    // Setting the current type again does nothing, except while the initial defaults are applied.
    if (m_processorType.exchange(type) == type && !forcing())
        return;
    emit processorTypeChanged(type);
    // enabled() depends on the type, and the getters may now read another set, so observers must
    // be told although no value was stored. Going from GateProcessor to CompressorProcessor, for
    // example, moves the getters from set 1 to set 2.
    enabledProperty.announce(ReannounceOrigin);
    if (type != OffProcessor)
        announceParameters(ReannounceOrigin);
}

// Types that share a set also share its values: switching between CompressorProcessor and
// DuckerProcessor stays on set 2 and keeps the threshold. Set 0 serves OffProcessor and any type
// not listed, and doubles as the staging area.
int DynamicsProcessor::parameterSetOf(int processorType)
{
    switch (processorType) {
    case FirstBandProcessor:
    case SecondBandProcessor:
    case ThirdBandProcessor:
    case GateProcessor:
        return 1;
    case CompressorProcessor:
    case DuckerProcessor:
        return 2;
    case DeEsserProcessor:
    case KeyedCompressorProcessor:
        return 3;
    default:
        return 0;
    }
}

void DynamicsProcessor::prepareForSnapshotLoad()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Staging starts from a copy of the active set, so a load that brings just some values leaves
    // the rest as they were when all eight are applied. If staging has already begun, another copy
    // would overwrite values that have arrived, so it is skipped.
    if (!m_loadPending) {
        copySetLocked(parameterSetOf(m_processorType.load()), 0);
        m_loadPending = true;
    }
}

void DynamicsProcessor::finalizeSnapshotLoad()
{
    // A later load keeps staging into the same set; its end applies both.
    if (snapshotLoading())
        return;

    // Staged values are copied out under the lock and applied after its release, because the
    // properties store through write, which locks m_mutex itself.
    ParameterSet staged;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Nothing was staged since the last load ended, or resetToTypeDefaults cancelled the
        // staging.
        if (!m_loadPending)
            return;
        m_loadPending = false;
        for (int parameter = 0; parameter < ParameterCount; ++parameter)
            staged[parameter] = m_sets[0][parameter].load(std::memory_order_relaxed);
    }

    using Orvenna::Common::Detail::differs;
    // With no load running, a set call now writes to the active set instead of set 0. Values that
    // match are skipped, so a load that changed the gain alone leads to one set call here.
    if (differs(gainProperty.value(), staged[GainParameter]))
        gainProperty.set(staged[GainParameter], false, EditOrigin);
    if (differs(rangeProperty.value(), staged[RangeParameter]))
        rangeProperty.set(staged[RangeParameter], false, EditOrigin);
    if (differs(thresholdProperty.value(), staged[ThresholdParameter]))
        thresholdProperty.set(staged[ThresholdParameter], false, EditOrigin);
    // The property works with int while the set stores float, so the staged value is converted
    // before the comparison.
    if (differs(kneeProperty.value(), static_cast<int>(staged[KneeParameter])))
        kneeProperty.set(static_cast<int>(staged[KneeParameter]), false, EditOrigin);
    if (differs(ratioProperty.value(), staged[RatioParameter]))
        ratioProperty.set(staged[RatioParameter], false, EditOrigin);
    if (differs(attackProperty.value(), staged[AttackParameter]))
        attackProperty.set(staged[AttackParameter], false, EditOrigin);
    if (differs(releaseProperty.value(), staged[ReleaseParameter]))
        releaseProperty.set(staged[ReleaseParameter], false, EditOrigin);
    if (differs(holdProperty.value(), staged[HoldParameter]))
        holdProperty.set(staged[HoldParameter], false, EditOrigin);
}

bool DynamicsProcessor::storeEnabled(bool enabled)
{
    // With OffProcessor the request is dropped, not remembered: m_enabled keeps its earlier value
    // and no change is reported.
    if (m_processorType.load() == OffProcessor)
        return false;
    return m_enabled.exchange(enabled) != enabled;
}

bool DynamicsProcessor::storeGain(float gain)
{
    // Clamping comes before the comparison in write, so two different requests beyond the same
    // limit end as the same value and the second is no change.
    return write(GainParameter, clampToLimits<float, Limits::Gain>(gain));
}

bool DynamicsProcessor::storeRange(float range)
{
    return write(RangeParameter, clampToLimits<float, Limits::Range>(range));
}

bool DynamicsProcessor::storeThreshold(float threshold)
{
    return write(ThresholdParameter, clampToLimits<float, Limits::Threshold>(threshold));
}

bool DynamicsProcessor::storeKnee(int knee)
{
    // The limits are applied to the integer first, then the result is widened to the float
    // storage.
    return write(KneeParameter, static_cast<float>(clampToLimits<int, Limits::Knee>(knee)));
}

bool DynamicsProcessor::storeRatio(float ratio)
{
    return write(RatioParameter, clampToLimits<float, Limits::Ratio>(ratio));
}

bool DynamicsProcessor::storeAttack(float attack)
{
    return write(AttackParameter, clampToLimits<float, Limits::Attack>(attack));
}

bool DynamicsProcessor::storeRelease(float release)
{
    return write(ReleaseParameter, clampToLimits<float, Limits::Release>(release));
}

bool DynamicsProcessor::storeHold(float hold)
{
    // Hold passes forcing() on, so during the initial defaults an equal value still counts as a
    // change. The other parameter store methods leave that argument at false.
    return write(HoldParameter, clampToLimits<float, Limits::Hold>(hold), forcing());
}

bool DynamicsProcessor::forcing() const
{
    // A console state that is null or already destroyed counts as not applying defaults.
    return m_consoleState && m_consoleState->initialDefaults();
}

bool DynamicsProcessor::snapshotLoading() const
{
    return m_consoleState && m_consoleState->snapshotLoading();
}

float DynamicsProcessor::read(Parameter parameter) const
{
    // The acquire load pairs with the release stores of the writers. Two getter calls in a row can
    // still see different sets if the processor type changes between them.
    return m_sets[parameterSetOf(m_processorType.load())][parameter].load(std::memory_order_acquire);
}

// Expects a value that is already clamped, and returns whether the change should be announced.
// With CompressorProcessor and no load, a new ratio goes to set 2 and gives true; during a load
// the same call fills set 0 and gives false.
bool DynamicsProcessor::write(Parameter parameter, float value, bool changeWhenEqual)
{
    const bool loading = snapshotLoading();
    std::lock_guard<std::mutex> lock(m_mutex);
    std::atomic<float> &entry =
        m_sets[loading ? targetSetLocked() : parameterSetOf(m_processorType.load())][parameter];
    // A relaxed load is enough here because writers of the sets hold the lock.
    if (!Orvenna::Common::Detail::differs(entry.load(std::memory_order_relaxed), value) && !changeWhenEqual)
        return false;
    entry.store(value, std::memory_order_release);
    // A staged value stays unseen and unannounced until the load ends.
    return !loading;
}

// The caller must hold m_mutex. This covers a store that arrives before prepareForSnapshotLoad, so
// staging begins with a full copy of the active set in either order.
int DynamicsProcessor::targetSetLocked()
{
    if (!m_loadPending) {
        copySetLocked(parameterSetOf(m_processorType.load()), 0);
        m_loadPending = true;
    }
    return 0;
}

void DynamicsProcessor::copySetLocked(int from, int to)
{
    // When the processor type maps to set 0, the active set and the staging set are the same, and
    // there is nothing to copy.
    if (from == to)
        return;
    for (int parameter = 0; parameter < ParameterCount; ++parameter)
        m_sets[to][parameter].store(m_sets[from][parameter].load(std::memory_order_relaxed),
                                    std::memory_order_release);
}

DynamicsProcessor::ParameterSet DynamicsProcessor::defaultSet(int set) const
{
    ParameterSet values{};
    values[GainParameter] = 0.0f;
    values[KneeParameter] = 0.0f;
    // Multi-band blocks differ mostly by set: the threshold is -25 in set 3 and -20 elsewhere, and
    // the ratio is 2 in set 1 and 3 elsewhere.
    if (m_dynamicsType == MultiBandDynamicsType) {
        values[RangeParameter] = 0.0f;
        values[ThresholdParameter] = set == 3 ? -25.0f : -20.0f;
        values[RatioParameter] = set == 1 ? 2.0f : 3.0f;
        values[HoldParameter] = 0.002f;
        switch (set) {
        case 1:
            // Set 1 is the one used by the three band processors, so its timing also depends on
            // the band index: index 0 gets attack 0.01 and release 0.7, index 2 gets 0.005 and
            // 0.2, and other indexes get 0.025 and 0.4.
            values[AttackParameter] = m_bandIndex == 0 ? 0.01f : m_bandIndex == 2 ? 0.005f : 0.025f;
            values[ReleaseParameter] = m_bandIndex == 0 ? 0.7f : m_bandIndex == 2 ? 0.2f : 0.4f;
            break;
        case 3:
            values[AttackParameter] = 0.005f;
            values[ReleaseParameter] = 0.1f;
            break;
        default:
            values[AttackParameter] = 0.01f;
            values[ReleaseParameter] = 0.5f;
            break;
        }
        return values;
    }

    values[ThresholdParameter] = -20.0f;
    switch (set) {
    case 2:
        values[RangeParameter] = -15.0f;
        values[RatioParameter] = 1.0f;
        values[AttackParameter] = 0.005f;
        values[ReleaseParameter] = 0.4f;
        values[HoldParameter] = 0.08f;
        break;
    case 3:
        values[RangeParameter] = 0.0f;
        values[RatioParameter] = 3.0f;
        values[AttackParameter] = 0.01f;
        values[ReleaseParameter] = 0.5f;
        values[HoldParameter] = 0.002f;
        break;
    // Covers sets 0 and 1, so a block that is still OffProcessor shows the same defaults as one
    // with GateProcessor.
    default:
        values[RangeParameter] = -40.0f;
        values[RatioParameter] = 1.0f;
        values[AttackParameter] = 0.002f;
        values[ReleaseParameter] = 0.14f;
        values[HoldParameter] = 0.14f;
        break;
    }
    return values;
}

// Reports the current values without storing anything, for callers that changed the sets or the
// type behind the properties.
void DynamicsProcessor::announceParameters(Orvenna::Common::ValueChangeOrigin origin)
{
    gainProperty.announce(origin);
    rangeProperty.announce(origin);
    thresholdProperty.announce(origin);
    kneeProperty.announce(origin);
    ratioProperty.announce(origin);
    attackProperty.announce(origin);
    releaseProperty.announce(origin);
    holdProperty.announce(origin);
}

} // namespace OrvennaCore
