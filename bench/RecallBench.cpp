// Costs of the data binding of input channels:
// - Propagation: one fader change of a bound channel with four live records, against the same
//   Property set with one observer that locks a mutex and calls the four record setters;
// - CachedRecall: a snapshot load of 60 channels from cached records, against the same 600
//   values set through the setters of 60 unbound channels;
// - FadeTick: one step of 60 running fades, against 60 recalled gain sets on the same channels.

#include "bench/BenchSmoke.h"

#include "tests/assembly/InMemoryGangRepository.h"
#include "tests/recall/InMemoryRepository.h"
#include "tests/recall/RecallTestDoubles.h"
#include "tests/support/ChannelAssembly.h"
#include "tests/support/CountedAllocations.h"

#include "assembly/gangs/GangManager.h"
#include "assembly/scopes/ScopeManager.h"
#include "model/ConsoleState.h"
#include "model/blocks/Automixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IValvix.h"
#include "recall/loaders/InputChannelDataLoader.h"

#include "bench/BenchCounters.h"
#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using OrvennaCore::IInputChannel;
using RecallTesting::InputChannelValues;

// Size of each of the console's two channel sets. The fade check and the per-channel counter go by
// it too, so they hold for the small size as well.
const int Channels = Bench::sized(60, 2);

// Passes both counter names with every call, also for the baselines, which measure neither.
void setCounters(benchmark::State &state, std::initializer_list<std::pair<const char *, double>> measured)
{
    Bench::setCounters(state, {"allocations/change", "predicates/channel"}, measured);
}
// Ids of the two snapshots that storeSnapshots writes. It also stores a record under id 0, with
// the same values as First.
constexpr quint64 First = 1;
constexpr quint64 Second = 2;

// A record that only keeps its values.
class PlainInputChannelData : public OrvennaCore::IInputChannelData
{
public:
    using Values = InputChannelValues;

    PlainInputChannelData() = default;
    // Both copies start equal, so a revert before any change or markSaved leaves the values as
    // they were.
    explicit PlainInputChannelData(const Values &values) : m_live(values), m_saved(values) {}
    void revert() { m_live = m_saved; }
    void markSaved() { m_saved = m_live; }

    QString name() const override { return m_live.name; }
    void setName(const QString &name) override { m_live.name = name; }
    Orvenna::Core::ChannelMode stereoMode() const override
    {
        // The modes are kept as plain numbers in the values, which is why storeSnapshots can write
        // 1; the getters cast them back to their enums.
        return Orvenna::Core::ChannelMode(m_live.stereoMode);
    }
    void setStereoMode(Orvenna::Core::ChannelMode mode) override { m_live.stereoMode = mode; }
    float gain() const override { return m_live.gain; }
    void setGain(float gain) override { m_live.gain = gain; }
    bool mute() const override { return m_live.mute; }
    void setMute(bool mute) override { m_live.mute = mute; }
    QString controlGroupMemberIds() const override { return m_live.controlGroupMemberIds; }
    void setControlGroupMemberIds(const QString &ids) override { m_live.controlGroupMemberIds = ids; }
    OrvennaCore::SoloBusType soloTargetBus() const override
    {
        return OrvennaCore::SoloBusType(m_live.soloTargetBus);
    }
    void setSoloTargetBus(OrvennaCore::SoloBusType bus) override { m_live.soloTargetBus = bus; }
    quint64 gangId() const override { return m_live.gangId; }
    void setGangId(quint64 id) override { m_live.gangId = id; }
    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const override
    {
        return Orvenna::Core::EqDynamicsOrder(m_live.eqDynamicsOrder);
    }
    void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder order) override { m_live.eqDynamicsOrder = order; }
    std::chrono::milliseconds faderCrossfade() const override
    {
        return std::chrono::milliseconds(m_live.faderCrossfade);
    }
    void setFaderCrossfade(std::chrono::milliseconds fadeTime) override
    {
        // Kept as a count of milliseconds, so a fade time of 60000 is one minute.
        m_live.faderCrossfade = fadeTime.count();
    }
    Orvenna::Core::AutomixerMode automixerMode() const override
    {
        return Orvenna::Core::AutomixerMode(m_live.automixerMode);
    }
    void setAutomixerMode(Orvenna::Core::AutomixerMode mode) override { m_live.automixerMode = mode; }
    float automixerWeight() const override { return m_live.automixerWeight; }
    void setAutomixerWeight(float weight) override { m_live.automixerWeight = weight; }

private:
    // The getters and setters work on this copy only.
    Values m_live;
    // Changes only through markSaved; revert copies it back.
    Values m_saved;
};

using Repository =
    RecallTesting::InMemoryRepository<IInputChannel, OrvennaCore::IInputChannelData, PlainInputChannelData>;

// The real scope manager, counting the questions of the input-channel rows.
class CountingScopeManager : public OrvennaCore::ScopeManager
{
public:
    using ScopeManager::ScopeManager;

    bool isInputChannelInScope(const IInputChannel *c, quint64 s) override
    {
        // The qualified call runs the real rule; without the qualifier the override would call
        // itself without end. The answer passes through counted unchanged, so what is in scope
        // does not depend on the counting.
        return counted(ScopeManager::isInputChannelInScope(c, s));
    }
    bool isChannelAutomixInScope(const OrvennaCore::IChannel *c, quint64 s) override
    {
        return counted(ScopeManager::isChannelAutomixInScope(c, s));
    }
    bool isEqDynamicsOrderInScope(const OrvennaCore::IChannel *c, quint64 s) override
    {
        return counted(ScopeManager::isEqDynamicsOrderInScope(c, s));
    }
    bool isChannelGainInScope(const OrvennaCore::IChannel *c, quint64 s) override
    {
        return counted(ScopeManager::isChannelGainInScope(c, s));
    }
    bool isSoloTargetBusInScope(const OrvennaCore::IChannel *c, quint64 s) override
    {
        return counted(ScopeManager::isSoloTargetBusInScope(c, s));
    }
    bool isChannelGangInScope(const OrvennaCore::IChannel *c, quint64 s) override
    {
        return counted(ScopeManager::isChannelGangInScope(c, s));
    }
    bool isChannelMuteInScope(const OrvennaCore::IChannel *c, quint64 s) override
    {
        return counted(ScopeManager::isChannelMuteInScope(c, s));
    }
    bool isChannelNameInScope(const OrvennaCore::IChannel *c, quint64 s) override
    {
        return counted(ScopeManager::isChannelNameInScope(c, s));
    }
    bool isChannelStereoInScope(const OrvennaCore::IChannel *c, quint64 s) override
    {
        return counted(ScopeManager::isChannelStereoInScope(c, s));
    }
    bool isCrossfadeInScope() override { return counted(ScopeManager::isCrossfadeInScope()); }

    // Also counts what is asked while storeSnapshots loads the first snapshot, so a benchmark has
    // to reset it after its set-up.
    long long questions = 0;

private:
    bool counted(bool answer)
    {
        ++questions;
        return answer;
    }
};

// Sixty input channels with a bound loader, and sixty more that nothing binds.
struct Console
{
    Console()
    {
        // The buses are made before the channels, so that they exist when the channel factory
        // runs.
        a.busFactory->createBuses(&parent);
        // Each number is used twice, once for a bound and once for an unbound channel, so the two
        // sets are made alike.
        for (quint16 number = 1; number <= Channels; ++number) {
            bound.push_back(makeChannel(number));
            unbound.push_back(makeChannel(number));
        }
    }

    IInputChannel *makeChannel(quint16 number)
    {
        auto *builder = a.builderFactory.createInputChannelBuilder(&parent);
        return a.channelFactory.createInputChannel(builder, number, &state, automixer, &parent);
    }

    // Two snapshots whose every recalled field differs; fades as given.
    void storeSnapshots(qint64 fadeTime)
    {
        // Only the bound channels get records.
        for (IInputChannel *channel : bound) {
            InputChannelValues first;
            first.name = QStringLiteral("First");
            first.faderCrossfade = fadeTime;
            // A copy, so the fade time and every field not set below are the same in both
            // snapshots.
            InputChannelValues second = first;
            second.name = QStringLiteral("Second");
            second.stereoMode = 1;
            second.gain = -10.0f;
            second.mute = true;
            second.automixerMode = 1;
            second.automixerWeight = -6.0f;
            repository->store(channel, 0, first);
            repository->store(channel, First, first);
            repository->store(channel, Second, second);
            // Leaves each channel on First, so that a later load of Second is a real change.
            loader->load(channel, {First, true, false});
        }
    }

    TestSupport::ChannelAssembly a;
    // The automixer and the gang manager take its address in their initialisers, so it is declared
    // before them.
    OrvennaCore::ConsoleState state{nullptr};
    QObject parent;
    std::shared_ptr<Orvenna::Core::IAutomixer> automixer = std::make_shared<Orvenna::Core::Automixer>(&state);
    std::shared_ptr<CountingScopeManager> scopes = std::make_shared<CountingScopeManager>(
        std::make_shared<InMemoryChannelScopeRepository>(), std::make_shared<InMemoryScopeRepository>());
    std::shared_ptr<OrvennaCore::GangManager> gangs = std::make_shared<OrvennaCore::GangManager>(
        std::make_shared<GangTesting::InMemoryGangRepository>(), &state);
    std::shared_ptr<Repository> repository = std::make_shared<Repository>();
    // Holds the fades that loads start, where FadeTickFades picks them up to advance them by hand.
    std::shared_ptr<RecallTesting::CollectingCrossfadeManager> crossfades =
        std::make_shared<RecallTesting::CollectingCrossfadeManager>();
    // Filled by the recording loaders on each load, so it grows until someone clears it.
    std::shared_ptr<std::vector<RecallTesting::LoadCall>> log =
        std::make_shared<std::vector<RecallTesting::LoadCall>>();
    // Its initialiser uses the repository, log, gangs, scopes and crossfades. Members are
    // initialised in the order of their declaration, so it has to stay below all of them.
    std::shared_ptr<Orvenna::Core::InputChannelDataLoader> loader =
        std::make_shared<Orvenna::Core::InputChannelDataLoader>(
            repository,
            RecallTesting::recordingBlockLoaders(
                RecallTesting::recordingLoader<OrvennaCore::IInput>("input", log), log, gangs),
            scopes, crossfades);
    // Plain pointers to channels made with parent; the vectors do not delete them.
    std::vector<IInputChannel *> bound;
    std::vector<IInputChannel *> unbound;
};

// The baseline's observer: one lock and the four record setters.
class FourRecordObserver : public Orvenna::Common::IValueChangeObserver<float>
{
public:
    // Only this overload, the one that also receives a second value, writes the records; the other
    // is empty, so a change notified through both is not written twice.
    void valueChanged(const float &value, const float &, Orvenna::Common::ValueChangeOrigin) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto &record : records)
            record.setGain(value);
    }
    void valueChanged(const float &, Orvenna::Common::ValueChangeOrigin) override {}

    PlainInputChannelData records[4];

private:
    std::mutex m_mutex;
};

void PropagationBaseline(benchmark::State &run)
{
    Console console;
    IInputChannel *channel = console.unbound.front();
    channel->faderGainProperty.addObserver(new FourRecordObserver);
    float gain = -1.0f;
    for (auto _ : run) {
        channel->setFaderGain(gain);
        // The sign flips on each pass (-1, 1, -1 and so on), so every call is a real change and
        // none sets the value already there.
        gain = -gain;
    }
    setCounters(run, {});
}

void PropagationBound(benchmark::State &run)
{
    Console console;
    // Loading First for each channel is what binds it; the two calls below then add further
    // records for the same fader change to reach. No record was stored under id 3 beforehand.
    console.storeSnapshots(0);
    console.loader->addToMultiEdit(Second);
    console.loader->addToMultiEdit(3);
    IInputChannel *channel = console.bound.front();
    float gain = -1.0f;
    // Read after the set-up, so that only allocations of the timed loop enter the counter: 2,000
    // more over 1,000 iterations would show as 2 per change.
    const long long before = TestSupport::allocations.load();
    for (auto _ : run) {
        channel->setFaderGain(gain);
        gain = -gain;
    }
    setCounters(run, {{"allocations/change",
                       double(TestSupport::allocations.load() - before) / double(run.iterations())}});
    // The loop flips the sign after each set, so the value last written is -gain. After a single
    // pass the channel was set to -1, gain is 1, and the record must hold -1. The check proves
    // that the change reached the multi-edit records and that the loop did not measure an unbound
    // fader.
    if (console.repository->record(channel, 3)->gain() != -gain)
        run.SkipWithError("the multi-edit record was not written");
}

// Sets ten fields, which makes 600 values for 60 channels, and uses the values that storeSnapshots
// gives the two records. The gang, solo bus, crossfade time and processing order get the same
// value on both passes, as they do in the two snapshots.
void setEveryField(IInputChannel *channel, bool second)
{
    channel->stereoModeProperty.set(second ? Orvenna::Core::Stereo : Orvenna::Core::Mono, false, 5);
    channel->setName(second ? QStringLiteral("Second") : QStringLiteral("First"));
    channel->setMuted(second);
    channel->setGangId(0);
    channel->setSoloTargetBus(OrvennaCore::FirstSoloBus);
    channel->faderGainProperty.set(second ? -10.0f : 0.0f, false, 5);
    channel->crossfadeTimeProperty.set(std::chrono::milliseconds(0), false, 5);
    channel->eqDynamicsOrderProperty.set(Orvenna::Core::EqualiserFirst, false, 5);
    channel->automixModeProperty.set(second ? Orvenna::Core::MixerA : Orvenna::Core::MixerOff, false, 5);
    channel->automixWeightProperty.set(second ? -6.0f : 0.0f, false, 5);
}

void CachedRecallBaseline(benchmark::State &run)
{
    Console console;
    bool second = false;
    for (auto _ : run) {
        // Flipped before use, so the first pass sets the second values on fresh channels.
        second = !second;
        for (IInputChannel *channel : console.unbound)
            setEveryField(channel, second);
    }
    setCounters(run, {});
}

void CachedRecallLoader(benchmark::State &run)
{
    Console console;
    // Leaves all channels on First, and the loop begins with Second, so each pass switches to the
    // other snapshot. The fade time of 0 is meant for an immediate recall.
    console.storeSnapshots(0);
    bool second = false;
    // Drops the questions asked by the loads in storeSnapshots, which are not part of the measured
    // passes.
    console.scopes->questions = 0;
    for (auto _ : run) {
        second = !second;
        // Without this the log would gain entries with every pass and its growth would distort the
        // timing.
        console.log->clear();
        // Called once per pass, ahead of the channel loads, so that the 60 loads form one snapshot
        // load.
        console.loader->snapshotLoadStarting();
        for (IInputChannel *channel : console.bound)
            console.loader->load(channel, {second ? Second : First, true, false});
    }
    // Questions per pass and channel: 6,000 questions over 10 passes of 60 channels would give 10.
    setCounters(run, {{"predicates/channel",
                       double(console.scopes->questions) / double(run.iterations()) / double(Channels)}});
    // second still holds the choice of the last pass, so the name tells whether that pass reached
    // the channel.
    if (console.bound.front()->name() != (second ? QStringLiteral("Second") : QStringLiteral("First")))
        run.SkipWithError("nothing was recalled");
}

void FadeTickBaseline(benchmark::State &run)
{
    Console console;
    // The same set-up as in FadeTickFades, so both cases work on bound channels with the same
    // records.
    console.storeSnapshots(60000);
    float gain = -1.0f;
    for (auto _ : run) {
        for (IInputChannel *channel : console.bound)
            channel->faderGainProperty.set(gain, false, 5);
        // Steps down by 0.01 from -1 until it is below -50 and then starts again at -1, so
        // neighbouring passes never set the same gain.
        gain = gain < -50.0f ? -1.0f : gain - 0.01f;
    }
    setCounters(run, {});
}

void FadeTickFades(benchmark::State &run)
{
    Console console;
    console.storeSnapshots(60000);
    // Going from First to Second with a fade time of one minute starts the fades that the loop
    // advances.
    for (IInputChannel *channel : console.bound)
        console.loader->load(channel, {Second, true, false});
    // Expects exactly one fade per channel. This also covers the earlier load of First, which must
    // not have left a fade of its own behind.
    if (console.crossfades->fades.size() != std::size_t(Channels)) {
        run.SkipWithError("the fades did not start");
        return;
    }
    qint64 elapsed = 0;
    for (auto _ : run) {
        // Runs through 1 to 59000 and then starts again at 1. It stays below the fade time of
        // 60000, so no fade reaches its end and every pass does the work of a running fade.
        elapsed = elapsed % 59000 + 1;
        for (auto &fade : console.crossfades->fades)
            fade->advance(elapsed);
    }
    setCounters(run, {});
}

} // namespace

// Each pair shares the part before the slash, so a filter on "CachedRecall" runs a case together
// with its baseline.
BENCHMARK(PropagationBaseline)->Name("Propagation/Baseline");
BENCHMARK(PropagationBound)->Name("Propagation/Bound");
BENCHMARK(CachedRecallBaseline)->Name("CachedRecall/Baseline");
BENCHMARK(CachedRecallLoader)->Name("CachedRecall/Loader");
BENCHMARK(FadeTickBaseline)->Name("FadeTick/Baseline");
BENCHMARK(FadeTickFades)->Name("FadeTick/Fades");

PELMORA_BENCHMARK_MAIN()
