/*
 * Checks how a recalled fader gain moves from the live value to the stored one over the channel's
 * fade time. The first tests use the fixture's collected fades and call advance by hand with an
 * elapsed time, so each step has an exact expected gain. A separate race test lets a user's set
 * land in the middle of a step. The last tests run the real manager on its own thread, with its
 * own loader, and must stop it before the channels go. Throughout, snapshot 0 is the session
 * record and S the recalled one.
 */
#include "tests/recall/InputChannelFixture.h"
#include "tests/support/RecordingObservers.h"

#include "assembly/session/CrossfadeManager.h"
#include "recall/snapshots/Crossfade.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using OrvennaCore::IInputChannel;
using RecallTesting::InputChannelValues;

// Tests reach a fade through crossfades->fades, which recall fills. Both logs outlive a single
// recall, so a test that loops over cases has to clear the fades, and the calls if it counts them,
// before each one.
class CrossfadeTest : public RecallTesting::InputChannelFixture
{
protected:
    // Loads the channel once at the live gain, then recalls S, which holds the recalled gain.
    IInputChannel *recall(float live, float recalled, qint64 fadeTime)
    {
        InputChannelValues loaded = values(recalled, QStringLiteral("Vox"));
        loaded.faderCrossfade = fadeTime;
        IInputChannel *channel = loadedChannel(values(live, QStringLiteral("Vox")), loaded);
        // Added after the first load, so the recorder sees only what the second load and the
        // fade's steps do.
        channel->faderGainProperty.addObserver(new ChangeRecorder<float>(calls));
        // This second load is the one that recalls S and arms the fade. The first only brought the
        // channel to the live gain.
        loader->load(channel, {S, true, false});
        return channel;
    }

    // Record 0 is the session's. Fade steps and user edits both end up here.
    float sessionGain(IInputChannel *channel) const { return repository->record(channel, 0)->values().gain; }
    // The recalled snapshot's record, which user edits reach but fade steps must not.
    float loadedGain(IInputChannel *channel) const { return repository->record(channel, S)->values().gain; }

    std::vector<ChangeRecorder<float>::Call> calls;
};

// --- Steps of one fade ---

TEST_F(CrossfadeTest, StepsFollowTheLineBetweenTheFlooredGainsAndEndOnTheTarget)
{
    struct Step
    {
        // Time since the start of the fade, not since the previous step: 250 and then 500 of 1000
        // give -2.5 and -5 on the way to -10.
        qint64 elapsed;
        float gain;
        // What advance must return: true once the fade has no more steps to make.
        bool over;
    };
    struct Case
    {
        const char *name;
        float live;
        float recalled;
        qint64 fadeTime;
        std::vector<Step> steps;
        // Counts changes told to the observer, which can be fewer than the steps, since a step
        // that leaves the gain equal tells nobody.
        std::size_t notifications;
    };
    // The line is drawn between gains raised to a floor of -60, while the last step sets the real
    // target. Going from 0 to -150 in 1000, the step at 500 gives -30 and the one at 990 gives
    // -59.4, then the end jumps to -150. Going up from -150, the step at 250 gives -60 + 15 = -45.
    // With -100 and -120 both ends lie on the floor, so no distance is left and the first step, at
    // 25, already sets -120 and ends the fade.
    const Case cases[] = {
        {"down by 10 dB",
         0.0f,
         -10.0f,
         1000,
         {{250, -2.5f, false}, {500, -5.0f, false}, {1000, -10.0f, true}},
         3},
        {"a step at zero sets nothing", 0.0f, -10.0f, 1000, {{0, 0.0f, false}, {100, -1.0f, false}}, 1},
        {"down to -150",
         0.0f,
         -150.0f,
         1000,
         {{500, -30.0f, false}, {990, -59.4f, false}, {1000, -150.0f, true}},
         3},
        {"up from -150", -150.0f, 0.0f, 1000, {{250, -45.0f, false}, {750, -15.0f, false}}, 2},
        {"both below the floor", -100.0f, -120.0f, 1000, {{25, -120.0f, true}}, 1},
        {"equal gains", -6.0f, -6.0f, 1000, {{25, -6.0f, true}}, 0},
        {"reached after its end", 0.0f, -10.0f, 200, {{300, -10.0f, true}}, 1},
        {"past the end once", 0.0f, -10.0f, 1000, {{250, -2.5f, false}, {5000, -10.0f, true}}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, fades[0] would still be the fade of the case before.
        crossfades->fades.clear();
        calls.clear();
        IInputChannel *channel = recall(c.live, c.recalled, c.fadeTime);
        ASSERT_EQ(crossfades->fades.size(), 1u);
        EXPECT_TRUE(calls.empty()) << "arming the fade changes nothing";

        for (const Step &step : c.steps) {
            SCOPED_TRACE(step.elapsed);
            EXPECT_EQ(crossfades->fades[0]->advance(step.elapsed), step.over);
            // Steps in between are computed, so they are compared with a tolerance. The end is
            // checked for equality below, because the target is stored as it is.
            EXPECT_NEAR(channel->faderGain(), step.gain, 1e-4);
            EXPECT_NEAR(sessionGain(channel), channel->faderGain(), 1e-6);
            EXPECT_FLOAT_EQ(loadedGain(channel), c.recalled) << "fade steps reach the session record only";
        }
        if (c.steps.back().over) {
            EXPECT_EQ(channel->faderGain(), c.recalled) << "exactly the recalled gain";
        }
        EXPECT_EQ(calls.size(), c.notifications);
        // Every change of a fade carries the loaded origin. That origin is what keeps the steps
        // out of the snapshot's record.
        for (const auto &call : calls)
            EXPECT_EQ(call.origin, Orvenna::Common::LoadedOrigin);
    }
}

TEST_F(CrossfadeTest, GainIsSetAtOnceWithoutFadeTimeOrWithCrossfadesDisabled)
{
    struct Case
    {
        const char *name;
        qint64 fadeTime;
        bool crossfadesDisabled;
        bool gainInScope;
        float gain;
        // Differs from the recalled gain only when the gain is out of scope: the live 0 then
        // replaces the -10 in the snapshot's record.
        float loadedRecordGain;
    };
    const Case cases[] = {
        {"no fade time", 0, false, true, -10.0f, -10.0f},
        {"fade time below zero", -40, false, true, -10.0f, -10.0f},
        {"crossfades disabled", 1000, true, true, -10.0f, -10.0f},
        {"gain out of scope", 1000, false, false, 0.0f, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        crossfades->fades.clear();
        calls.clear();
        // The type-wide record of this kind works the other way round from what its setter
        // suggests: enabled means that recalls do not fade.
        objectScopes->record(1, OrvennaCore::ScopeManager::CrossfadeObjectKind, 0)
            ->setScopeEnabled(c.crossfadesDisabled);
        // The own scope record of channel 1. Both switches are set anew for each case, before
        // recall, so none carries over.
        channelScopes->record(0, OrvennaCore::InputChannelType, 1)->setLoadChannelGainData(c.gainInScope);

        IInputChannel *channel = recall(0.0f, -10.0f, c.fadeTime);

        EXPECT_TRUE(crossfades->fades.empty());
        EXPECT_FLOAT_EQ(channel->faderGain(), c.gain);
        EXPECT_FLOAT_EQ(loadedGain(channel), c.loadedRecordGain);
        for (const auto &call : calls)
            EXPECT_EQ(call.origin, Orvenna::Common::LoadedOrigin);
        // A gain that stays at the live 0 tells nobody. One set at once tells the observer a
        // single time, with no steps before it.
        EXPECT_EQ(calls.size(), c.gain == 0.0f ? 0u : 1u);
    }
}

// A fade time of 100000 is cut to 60000. Half-way is then 30000, where the gain is -5, and 60000
// ends the fade. Without the limit, 30000 would give -3.
TEST_F(CrossfadeTest, FadeTimeAboveTheLimitIsClamped)
{
    IInputChannel *channel = recall(0.0f, -10.0f, 100000);
    ASSERT_EQ(crossfades->fades.size(), 1u);

    EXPECT_FALSE(crossfades->fades[0]->advance(30000));
    EXPECT_NEAR(channel->faderGain(), -5.0f, 1e-4);
    EXPECT_TRUE(crossfades->fades[0]->advance(60000));
    EXPECT_FLOAT_EQ(channel->faderGain(), -10.0f);
}

TEST_F(CrossfadeTest, UserSetEndsTheFadeAtItsNextStepAndKeepsTheUsersGain)
{
    // The step after the user's set is tried before, within and after the fade's span of 1000. All
    // three must end the fade without writing, so the elapsed time plays no part once the user has
    // taken over.
    for (qint64 next : {qint64(0), qint64(500), qint64(1500)}) {
        SCOPED_TRACE(next);
        crossfades->fades.clear();
        IInputChannel *channel = recall(0.0f, -10.0f, 1000);
        // Makes sure that the fade is really under way, at -2.5, when the user steps in.
        ASSERT_FALSE(crossfades->fades[0]->advance(250));

        channel->setFaderGain(3.0f);

        EXPECT_TRUE(crossfades->fades[0]->advance(next));
        EXPECT_FLOAT_EQ(channel->faderGain(), 3.0f);
        EXPECT_FLOAT_EQ(loadedGain(channel), 3.0f) << "the user's value reaches the snapshot too";
    }
}

// A fader gain whose store lets the test's set land while a fade step is writing it.
class GainWithWriteHook
{
public:
    using Gain = Orvenna::Common::CustomSetGetProperty<float, OrvennaCore::ChannelGainLimits, 1, 1>;

    // Returns the change made, not the new gain: a set from -40 to 5 returns 45. The hook runs
    // before the exchange, so a set made during it can reach the store ahead of the step's own
    // value.
    float apply(float gain)
    {
        // Only the fade's thread runs the hook. The user's set passes through the same method and
        // would otherwise wait on itself.
        if (std::this_thread::get_id() == fadeThread && duringFadeWrite)
            duringFadeWrite();
        const float old = m_gain.exchange(gain);
        return gain - old;
    }
    float offsetBy(float change) { return apply(m_gain.load() + change); }
    float current() const { return m_gain.load(); }

    std::thread::id fadeThread;
    std::function<void()> duringFadeWrite;
    // Keeps a pointer to this object, which must therefore stay where it is. The atomic member
    // already rules out copying and moving.
    Gain property{this, &GainWithWriteHook::apply, &GainWithWriteHook::offsetBy, &GainWithWriteHook::current};

private:
    // The fade's step and the user's set may touch the gain from two threads at once, hence the
    // atomic.
    std::atomic<float> m_gain{-40.0f};
};

// The fade runs from -40 to 0 in 150, and its step at 75 is held inside the store while the main
// thread sets 5. The user's gain has to win whichever write gets to the store first. The outcome
// depends on timing, hence the many rounds.
TEST(CrossfadeRace, AUsersSetLandingInsideAStepIsFinalAndStopsTheFade)
{
    constexpr float UsersGain = 5.0f;
    for (int round = 0; round < 2000; ++round) {
        GainWithWriteHook gain;
        Orvenna::Core::Crossfade<float, OrvennaCore::ChannelGainLimits, 1> fade(
            &gain.property, 0.0f, std::chrono::milliseconds(150));
        QSemaphore stepWriting;
        QSemaphore setDone;
        // The step waits a moment for the user's set: long enough for a set that does not wait
        // for the step to finish first.
        gain.duringFadeWrite = [&] {
            stepWriting.release();
            // The wait gives up after 2 ms. If the property makes the user's set wait for the
            // running step, setDone can't be released before the step ends, and an unlimited wait
            // here would deadlock.
            setDone.tryAcquire(1, 2);
        };
        // Starts as true so that the check below fails unless the step has really run and returned
        // false.
        bool firstStepOver = true;
        std::thread fadeThread([&] {
            // Set before the step begins. The main thread reads it in apply only after acquiring
            // stepWriting, which orders the two accesses.
            gain.fadeThread = std::this_thread::get_id();
            firstStepOver = fade.advance(75);
        });
        stepWriting.acquire();
        gain.property.set(UsersGain, false, 0);
        setDone.release();
        // The join must come before firstStepOver is read, as the other thread writes it.
        fadeThread.join();

        ASSERT_FALSE(firstStepOver) << "round " << round;
        ASSERT_FLOAT_EQ(gain.current(), UsersGain) << "round " << round << ": the user's gain is final";
        ASSERT_FALSE(gain.property.crossfadeRunning()) << "round " << round << ": the set stopped the fade";
        // 100 is still short of 150, so the fade is over here because it was stopped and not
        // because its time ran out.
        ASSERT_TRUE(fade.advance(100)) << "round " << round;
        ASSERT_FLOAT_EQ(gain.current(), UsersGain) << "round " << round << ": no later step writes";
    }
}

// The touch comes after the fade was armed. The first step already reports the end and leaves the
// live 0 in place.
TEST_F(CrossfadeTest, TouchedFaderRefusesTheFade)
{
    IInputChannel *channel = recall(0.0f, -10.0f, 1000);
    channel->setFaderTouched(true);

    EXPECT_TRUE(crossfades->fades[0]->advance(250));
    EXPECT_FLOAT_EQ(channel->faderGain(), 0.0f);
}

// --- The real manager on its thread ---

// Notifications seen from the crossfade manager's thread.
class ThreadRecorder : public Orvenna::Common::IValueChangeObserver<float>
{
public:
    struct Call
    {
        float value;
        int origin;
        QString thread;
    };
    void valueChanged(const float &value, const float &, Orvenna::Common::ValueChangeOrigin origin) override
    {
        // Steps arrive on the manager's thread while the test reads the list, so both sides take
        // this mutex. It and the list are shared pointers, held by the test and the observer
        // alike.
        std::lock_guard<std::mutex> lock(*m_mutex);
        m_calls->push_back({value, origin, QThread::currentThread()->objectName()});
    }
    void valueChanged(const float &value, Orvenna::Common::ValueChangeOrigin origin) override
    {
        // The old value is not recorded, so the zero passed for it has no effect.
        valueChanged(value, 0.0f, origin);
    }
    ThreadRecorder(std::shared_ptr<std::mutex> mutex, std::shared_ptr<std::vector<Call>> calls)
        : m_mutex(std::move(mutex)), m_calls(std::move(calls))
    {}

private:
    std::shared_ptr<std::mutex> m_mutex;
    std::shared_ptr<std::vector<Call>> m_calls;
};

// Polls the condition every 5 ms and keeps this thread's events running meanwhile. The condition
// is tested before the clock, so one that comes true during the last sleep still counts. Returns
// false on timeout.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

// The real crossfade manager, made on a thread named "CoreThread" as at start-up, and a loader
// that hands its fades to it.
class CoreThreadCrossfadeTest : public CrossfadeTest
{
protected:
    void SetUp() override
    {
        coreThread.setObjectName(QStringLiteral("CoreThread"));
        QSemaphore created;
        // The direct connection makes the lambda run on the new thread, which emits started. The
        // context object lives on the test's thread, so an automatic connection would queue the
        // call there and the manager would belong to the wrong thread.
        QObject::connect(
            &coreThread, &QThread::started, &coreThread,
            [&] {
                manager = new Orvenna::Core::CrossfadeManager(
                    [this] {
                        // Counted on the core thread and read by the test, which uses the count to
                        // tell that ticks have gone by.
                        ++clockReadings;
                        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                            .count();
                    },
                    nullptr);
                anchor = new QObject;
                // Released last, so manager and anchor are both set when SetUp goes on. SetUp
                // waits for it, which also keeps the captured locals alive.
                created.release();
            },
            Qt::DirectConnection);
        QObject::connect(
            &coreThread, &QThread::finished, &coreThread, [this] { delete anchor; }, Qt::DirectConnection);
        coreThread.start();
        created.acquire();
        // The empty deleter leaves ownership with the fixture. The loader's shared pointer would
        // otherwise delete the manager on the test's thread.
        const std::shared_ptr<Orvenna::Core::ICrossfadeManager> shared(
            manager, [](Orvenna::Core::ICrossfadeManager *) {});
        realLoader = std::make_unique<Orvenna::Core::InputChannelDataLoader>(
            repository, recordingBlockLoaders(inputLoader, log, gangManager), scopeManager, shared);
    }

    // The manager and its fades go before the channels they step.
    void TearDown() override
    {
        Orvenna::Core::CrossfadeManager *doomed = manager;
        // The call blocks until the manager is gone, so the event loop must still be running: quit
        // comes after it. It must not be made from the core thread, where it would wait for
        // itself.
        QMetaObject::invokeMethod(
            anchor, [doomed] { delete doomed; }, Qt::BlockingQueuedConnection);
        coreThread.quit();
        // The anchor is deleted as the thread finishes, and the thread object must not be
        // destroyed while it runs.
        coreThread.wait();
    }

    // Queued, so that start runs on the manager's own thread. The method is looked up by name at
    // run time, and a renamed slot would not fail to compile.
    void startClock() { QMetaObject::invokeMethod(manager, "start", Qt::QueuedConnection); }

    // Each tick reads the clock once.
    bool waitForTicks(int ticks)
    {
        const int target = clockReadings.load() + ticks;
        return waitFor([&] { return clockReadings.load() >= target; });
    }

    std::atomic<int> clockReadings{0};

    QThread coreThread;
    Orvenna::Core::CrossfadeManager *manager = nullptr;
    // Lives on the core thread, to delete the manager there.
    QObject *anchor = nullptr;
    std::unique_ptr<Orvenna::Core::InputChannelDataLoader> realLoader;
};

TEST_F(CoreThreadCrossfadeTest, FadesStepOnCoreThreadAndResetDropsTheFade)
{
    IInputChannel *channel = makeChannel(1);
    repository->store(channel, 0, values(0.0f, QStringLiteral("Vox")));
    InputChannelValues loaded = values(-10.0f, QStringLiteral("Vox"));
    loaded.faderCrossfade = 200;
    repository->store(channel, S, loaded);
    // The first load takes the session's gain of 0. Only the load after the reset recalls S and
    // fades to -10.
    realLoader->load(channel, {S, true, false});
    auto mutex = std::make_shared<std::mutex>();
    auto seen = std::make_shared<std::vector<ThreadRecorder::Call>>();
    channel->faderGainProperty.addObserver(new ThreadRecorder(mutex, seen));

    manager->reset();
    realLoader->load(channel, {S, true, false});
    startClock();
    EXPECT_TRUE(waitFor([&] { return channel->faderGain() == -10.0f; }));
    {
        // Held for this block only, as the core thread needs the same mutex to record the steps of
        // the second fade.
        std::lock_guard<std::mutex> lock(*mutex);
        ASSERT_GE(seen->size(), 2u) << "intermediate steps, then the target";
        for (const auto &call : *seen) {
            EXPECT_EQ(call.thread, QStringLiteral("CoreThread"));
            EXPECT_EQ(call.origin, Orvenna::Common::LoadedOrigin);
        }
        EXPECT_FLOAT_EQ(seen->back().value, -10.0f);
    }
    EXPECT_FLOAT_EQ(sessionGain(channel), -10.0f);

    // A long fade back up, dropped half-way by the next load's reset.
    repository->record(channel, S)->setGain(0.0f);
    // Ten dB in 20 seconds is half a dB a second, so the fade can't come near its end before the
    // reset.
    repository->record(channel, S)->setFaderCrossfade(std::chrono::milliseconds(20000));
    manager->reset();
    realLoader->load(channel, {S, true, false});
    startClock();
    EXPECT_TRUE(waitFor([&] { return channel->faderGain() > -10.0f; }));
    manager->reset();
    const float kept = channel->faderGain();
    // Three more clock readings show that the manager still ticks after the reset. A fade left in
    // place would have moved the gain by then.
    ASSERT_TRUE(waitForTicks(3));
    EXPECT_FLOAT_EQ(channel->faderGain(), kept);
    // The gain is still below the target of 0, so the fade was cut off and did not simply finish.
    EXPECT_LT(kept, 0.0f);
}

// Recalls with fades on a pool thread, fade steps on "CoreThread" and user edits on this
// thread, all on the same channels and records.
TEST_F(CoreThreadCrossfadeTest, UserEditsDuringPoolThreadRecallsAndFades)
{
    constexpr quint64 Other = S + 1;
    std::vector<IInputChannel *> channels;
    for (quint16 number = 1; number <= 4; ++number) {
        IInputChannel *channel = makeChannel(number);
        InputChannelValues first = values(-10.0f, QStringLiteral("First"));
        // Short enough for fades to end, and for new ones to begin, many times during the run.
        first.faderCrossfade = 30;
        InputChannelValues second = values(-30.0f, QStringLiteral("Second"));
        second.faderCrossfade = 30;
        second.mute = true;
        repository->store(channel, 0, first);
        repository->store(channel, S, first);
        repository->store(channel, Other, second);
        // Each channel gets its session record here, on this thread, before the pool starts.
        realLoader->load(channel, {S, true, false});
        channels.push_back(channel);
    }
    startClock();
    std::atomic<bool> stop{false};
    std::atomic<int> recalls{0};
    // The lambda refers to locals of the test, so the test must not return before waitForDone.
    QThreadPool::globalInstance()->start([&] {
        while (!stop.load()) {
            manager->reset();
            realLoader->snapshotLoadStarting();
            for (IInputChannel *channel : channels)
                realLoader->load(channel, {recalls % 2 ? S : Other, true, false});
            ++recalls;
            QThread::msleep(2);
        }
    });
    // Goes on for at least 400 rounds and until 20 recalls have run, so that a slow pool thread
    // still overlaps with the edits.
    for (int round = 0; round < 400 || recalls.load() < 20; ++round) {
        for (IInputChannel *channel : channels) {
            channel->setFaderGain(float(-(round % 40)));
            channel->setName(QStringLiteral("Edit %1").arg(round));
            channel->setMuted(round % 2 == 0);
        }
        if (round % 50 == 0)
            QThread::msleep(1);
    }
    stop = true;
    QThreadPool::globalInstance()->waitForDone();
    // Comes after the pool has finished, as a late recall could arm another fade, whose steps
    // would then compete with the final edits.
    manager->reset();

    // With nothing else running, a plain edit must still reach the session record, which shows
    // that the channel did not lose it during the concurrent recalls.
    for (IInputChannel *channel : channels) {
        channel->setFaderGain(-7.0f);
        channel->setName(QStringLiteral("Final"));
        const InputChannelValues session = repository->record(channel, 0)->values();
        EXPECT_FLOAT_EQ(session.gain, -7.0f);
        EXPECT_EQ(session.name, QStringLiteral("Final"));
    }
}

} // namespace
