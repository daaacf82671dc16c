/*
 * Exercises Passband, a high-pass and a low-pass frequency that push each other so that they stay
 * in order. Centre and bandwidth are derived from the pair, and a mode code selects which stored
 * pair a multi-band block shows. Between beginSnapshotLoad() and endSnapshotLoad() a multi-band
 * block holds its writes back, while a channel block applies them at once. Recorders log announced
 * values with their origin, where a copy is 1, a reset or mode switch 2 and a pushed partner 0.
 */
#include "model/blocks/Passband.h"
#include "model/ConsoleState.h"
#include "tests/support/RecordingObservers.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace OrvennaCore;

using Log = std::vector<std::pair<float, int>>;

class PassbandTest : public testing::Test
{
protected:
    // Builds a block with bounds 20 and 20000 and puts it at its defaults; mode 0 skips the mode
    // switch. The recorders are attached last so that this set-up stays out of the logs.
    std::unique_ptr<Passband> make(PassbandType type, int mode = 0)
    {
        auto passband = std::make_unique<Passband>(
            type, 5, InputChannelType, QStringLiteral("/channel/5/filters"), 20.0f, 20000.0f, &state);
        passband->setDefaults();
        if (mode)
            passband->setFilterMode(mode);
        passband->highPassFilterFrequencyProperty.addObserver(new ValueOriginRecorder<float>(highPassLog));
        passband->lowPassFilterFrequencyProperty.addObserver(new ValueOriginRecorder<float>(lowPassLog));
        return passband;
    }

    ConsoleState state{nullptr};
    // Both logs are shared by the blocks that make() builds, so entries from one block stay until
    // the test clears them.
    Log highPassLog;
    Log lowPassLog;
};

TEST_F(PassbandTest, EachFilterPushesTheOther)
{
    struct Case
    {
        const char *what;
        float highPass;
        float lowPass;
        std::function<void(Passband &)> write;
        float expectedHighPass;
        float expectedLowPass;
        Log highPassAnnounced;
        Log lowPassAnnounced;
    };
    // A write is clamped to 20 to 20000 and the partner follows if the order is broken: 25000
    // becomes 20000 and lifts the low pass from 1000 to 20000. The pushed side is announced with
    // origin 0 even in the last case, where the write itself carries 1.
    const std::vector<Case> cases{
        {"HP 25000 raises LP",
         20.0f,
         1000.0f,
         [](Passband &p) { p.setHighPassFilterFrequency(25000.0f); },
         20000.0f,
         20000.0f,
         {{20000.0f, 0}},
         {{20000.0f, 0}}},
        {"HP 2000 over LP 1000",
         100.0f,
         1000.0f,
         [](Passband &p) { p.setHighPassFilterFrequency(2000.0f); },
         2000.0f,
         2000.0f,
         {{2000.0f, 0}},
         {{2000.0f, 0}}},
        {"LP 10 lowers HP",
         100.0f,
         1000.0f,
         [](Passband &p) { p.setLowPassFilterFrequency(10.0f); },
         20.0f,
         20.0f,
         {{20.0f, 0}},
         {{20.0f, 0}}},
        {"LP 500 above HP leaves it",
         100.0f,
         1000.0f,
         [](Passband &p) { p.setLowPassFilterFrequency(500.0f); },
         100.0f,
         500.0f,
         {},
         {{500.0f, 0}}},
        {"HP NaN ends at the lower bound",
         100.0f,
         1000.0f,
         [](Passband &p) { p.setHighPassFilterFrequency(std::numeric_limits<float>::quiet_NaN()); },
         20.0f,
         1000.0f,
         {{20.0f, 0}},
         {}},
        {"copied HP over LP",
         100.0f,
         1000.0f,
         [](Passband &p) { p.highPassFilterFrequencyProperty.set(3000.0f, false, 1); },
         3000.0f,
         3000.0f,
         {{3000.0f, 1}},
         {{3000.0f, 0}}},
    };
    for (const Case &c : cases) {
        const auto passband = make(ChannelFiltersPassband);
        passband->setLowPassFilterFrequency(c.lowPass);
        passband->setHighPassFilterFrequency(c.highPass);
        highPassLog.clear();
        lowPassLog.clear();
        c.write(*passband);
        EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), c.expectedHighPass) << c.what;
        EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), c.expectedLowPass) << c.what;
        EXPECT_EQ(highPassLog, c.highPassAnnounced) << c.what;
        EXPECT_EQ(lowPassLog, c.lowPassAnnounced) << c.what;
    }
}

TEST_F(PassbandTest, CentreAndBandwidth)
{
    const auto passband = make(ChannelFiltersPassband);
    passband->setLowPassFilterFrequency(80.0f);
    // The centre is the geometric mean, sqrt(20 * 80) = 40, and the bandwidth counts octaves,
    // log2(80 / 20) = 2.
    EXPECT_FLOAT_EQ(passband->centreFrequency(), 40.0f);
    EXPECT_FLOAT_EQ(passband->bandwidth(), 2.0f);

    // Three octaves around 40 would begin near 14.1, below the lower bound. The result starts at
    // 20 and is still three octaves wide: 20 * 8 = 160.
    passband->setBandwidth(3.0f);
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 20.0f);
    EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), 160.0f);

    passband->setHighPassFilterFrequency(100.0f);
    passband->setLowPassFilterFrequency(400.0f);
    // The pair 100 to 400 is two octaves wide, so the new centre gets one octave on each side. The
    // centre limits follow from the same width: 20 * 2 = 40 and 20000 / 2 = 10000.
    passband->setCentreFrequency(1000.0f);
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 500.0f);
    EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), 2000.0f);
    EXPECT_FLOAT_EQ(passband->minimumCentreFrequency(), 40.0f);
    EXPECT_FLOAT_EQ(passband->maximumCentreFrequency(), 10000.0f);

    // Near the top the width is kept against the upper bound.
    passband->setCentreFrequency(15000.0f);
    // Without the bound this would be 7500 to 30000; the top stops at 20000 and the lower edge
    // moves to 5000, two octaves below it.
    EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), 20000.0f);
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 5000.0f);

    highPassLog.clear();
    lowPassLog.clear();
    // Values that are not finite are ignored here, unlike a NaN written to the high pass directly,
    // which ends at 20.
    passband->setBandwidth(std::numeric_limits<float>::quiet_NaN());
    passband->setCentreFrequency(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(highPassLog.empty());
    EXPECT_TRUE(lowPassLog.empty());
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 5000.0f);
}

TEST_F(PassbandTest, ModeCodesPickTheFilterSet)
{
    struct Case
    {
        int code;
        float highPass;
        float lowPass;
    };
    const std::vector<Case> cases{{2, 130.0f, 1000.0f}, {6, 130.0f, 1000.0f},   {3, 20.0f, 20000.0f},
                                  {5, 20.0f, 20000.0f}, {4, 5000.0f, 10000.0f}, {7, 5000.0f, 10000.0f}};
    for (const Case &c : cases) {
        const auto passband = make(MultiBandFiltersPassband);
        passband->setFilterMode(c.code);
        EXPECT_EQ(passband->filterMode(), c.code);
        EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), c.highPass) << c.code;
        EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), c.lowPass) << c.code;
        // A mode switch announces the frequencies now in effect, once each, with origin 2.
        EXPECT_EQ(highPassLog, (Log{{c.highPass, 2}})) << c.code;
        EXPECT_EQ(lowPassLog, (Log{{c.lowPass, 2}})) << c.code;
        highPassLog.clear();
        lowPassLog.clear();
    }

    // Code 7 gives a key block the full range instead of 5000 to 10000, so the type matters as
    // well as the code.
    const auto keyed = make(KeyFiltersPassband, 7);
    EXPECT_FLOAT_EQ(keyed->highPassFilterFrequency(), 20.0f);
    EXPECT_FLOAT_EQ(keyed->lowPassFilterFrequency(), 20000.0f);
}

// Going to 0 leaves both logs empty although the code is stored. Selecting the mode already in use
// is silent too: of the two switches to 4, one is announced.
TEST_F(PassbandTest, ModeZeroIsStoredWithoutAnnouncing)
{
    const auto passband = make(MultiBandFiltersPassband, 2);
    highPassLog.clear();
    lowPassLog.clear();
    passband->setFilterMode(0);
    EXPECT_EQ(passband->filterMode(), 0);
    passband->setFilterMode(0);
    EXPECT_TRUE(highPassLog.empty());
    EXPECT_TRUE(lowPassLog.empty());
    passband->setFilterMode(4);
    passband->setFilterMode(4);
    EXPECT_EQ(highPassLog.size(), 1u);
}

TEST_F(PassbandTest, EachModeKeepsItsOwnFrequencies)
{
    const auto passband = make(MultiBandFiltersPassband, 2);
    passband->setHighPassFilterFrequency(200.0f);
    // The 200 belongs to mode 2: mode 4 shows its own 5000, and going back brings the 200 up
    // again.
    passband->setFilterMode(4);
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 5000.0f);
    passband->setFilterMode(2);
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 200.0f);

    // A type-0 block always uses its one set.
    const auto channel = make(ChannelFiltersPassband);
    channel->setHighPassFilterFrequency(300.0f);
    channel->setFilterMode(4);
    // The request for 4 is not taken up: the code reads 1 and the 300 stays.
    EXPECT_EQ(channel->filterMode(), 1);
    EXPECT_FLOAT_EQ(channel->highPassFilterFrequency(), 300.0f);
}

TEST_F(PassbandTest, DefaultsByType)
{
    const auto channel = make(ChannelFiltersPassband);
    channel->setHighPassFilterEnabled(true);
    channel->setLowPassFilterEnabled(true);
    channel->setHighPassFilterFrequency(400.0f);
    highPassLog.clear();
    channel->setDefaults();
    EXPECT_FALSE(channel->highPassFilterEnabled());
    EXPECT_FALSE(channel->lowPassFilterEnabled());
    EXPECT_FLOAT_EQ(channel->highPassFilterFrequency(), 20.0f);
    EXPECT_EQ(highPassLog, (Log{{20.0f, 2}}));
    EXPECT_EQ(channel->dataScope(), PerSnapshot);

    // The dynamics blocks keep their switches.
    const auto keyed = make(KeyFiltersPassband, 6);
    keyed->setHighPassFilterEnabled(true);
    keyed->setHighPassFilterFrequency(700.0f);
    keyed->setDefaults();
    EXPECT_TRUE(keyed->highPassFilterEnabled());
    EXPECT_FLOAT_EQ(keyed->highPassFilterFrequency(), 20.0f);

    // Built directly because make() fixes the channel type to input, and the scope depends on it.
    Passband solo(ChannelFiltersPassband, 1, SoloChannelType, "/solo/1/filters", 20.0f, 20000.0f, &state);
    EXPECT_EQ(solo.dataScope(), SessionOnly);
}

TEST_F(PassbandTest, CopyTakesSwitchesAndFrequencies)
{
    const auto source = make(ChannelFiltersPassband);
    source->setHighPassFilterEnabled(true);
    source->setLowPassFilterFrequency(8000.0f);
    source->setHighPassFilterFrequency(5000.0f);
    const auto target = make(ChannelFiltersPassband);
    target->setLowPassFilterFrequency(200.0f);
    target->setHighPassFilterFrequency(100.0f);
    QSignalSpy enabled(target.get(), &IPassband::highPassFilterEnabledChanged);
    highPassLog.clear();
    lowPassLog.clear();

    // Copying from itself, with the flag off or from null must leave the switch and the high pass
    // alone.
    target->copyFrom(target.get(), Orvenna::Core::CopyFlag{true});
    target->copyFrom(source.get(), Orvenna::Core::CopyFlag{false});
    target->copyFrom(nullptr, Orvenna::Core::CopyFlag{true});
    EXPECT_EQ(enabled.count(), 0);
    EXPECT_TRUE(highPassLog.empty());

    target->copyFrom(source.get(), Orvenna::Core::CopyFlag{true});
    EXPECT_TRUE(target->highPassFilterEnabled());
    EXPECT_FLOAT_EQ(target->highPassFilterFrequency(), 5000.0f);
    EXPECT_FLOAT_EQ(target->lowPassFilterFrequency(), 8000.0f);
    EXPECT_EQ(highPassLog, (Log{{5000.0f, 1}}));
    // The high pass is copied first: 5000 exceeds the target's low pass of 200 and pushes it to
    // 5000 with origin 0. Then the copied 8000 arrives with origin 1, hence two entries.
    EXPECT_EQ(lowPassLog, (Log{{5000.0f, 0}, {8000.0f, 1}}));
}

TEST_F(PassbandTest, SnapshotWritesStayStagedUntilTheLoadEnds)
{
    const auto passband = make(MultiBandFiltersPassband, 2);
    highPassLog.clear();
    lowPassLog.clear();

    state.beginSnapshotLoad();
    // Until the load ends the getters go on returning 130 and 1000, the starting pair of mode 2.
    passband->highPassFilterFrequencyProperty.set(250.0f, false, Orvenna::Common::LoadedOrigin);
    passband->lowPassFilterFrequencyProperty.set(3000.0f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 130.0f);
    EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), 1000.0f);
    EXPECT_TRUE(highPassLog.empty());
    EXPECT_TRUE(lowPassLog.empty());
    state.endSnapshotLoad();

    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 250.0f);
    EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), 3000.0f);
    // The announcement comes once, when the load ends, and carries origin 0 instead of the loaded
    // origin used for the write.
    EXPECT_EQ(highPassLog, (Log{{250.0f, 0}}));
    EXPECT_EQ(lowPassLog, (Log{{3000.0f, 0}}));
    // The other sets were not touched.
    passband->setFilterMode(4);
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 5000.0f);

    // A load that writes nothing announces nothing.
    highPassLog.clear();
    state.beginSnapshotLoad();
    state.endSnapshotLoad();
    EXPECT_TRUE(highPassLog.empty());
}

TEST_F(PassbandTest, StagedHighPassPushesTheStagedLowPass)
{
    const auto passband = make(MultiBandFiltersPassband, 2);
    passband->prepareForSnapshotLoad();
    state.beginSnapshotLoad();
    // 4000 lies above the low pass of 1000, but the push is held back as well: the low pass in
    // effect stays 1000 until the load ends.
    passband->setHighPassFilterFrequency(4000.0f);
    EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), 1000.0f);
    state.endSnapshotLoad();
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 4000.0f);
    EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), 4000.0f);
}

TEST_F(PassbandTest, ChannelFiltersAreWrittenDirectlyDuringALoad)
{
    const auto passband = make(ChannelFiltersPassband);
    highPassLog.clear();
    state.beginSnapshotLoad();
    passband->highPassFilterFrequencyProperty.set(90.0f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 90.0f);
    // The write is announced at once with the loaded origin, 5, so endSnapshotLoad() has nothing
    // left to announce.
    EXPECT_EQ(highPassLog, (Log{{90.0f, 5}}));
    state.endSnapshotLoad();
    EXPECT_EQ(highPassLog.size(), 1u);
}

// The recall runs on a pool thread; the staged values land on the GUI thread.
TEST_F(PassbandTest, RecallFromAPoolThreadLandsQueuedOnTheGuiThread)
{
    const auto passband = make(MultiBandFiltersPassband, 2);
    QObject receiver;
    std::vector<Qt::HANDLE> threads;
    // With receiver as context the lambda runs on the receiver's thread, so the vector needs no
    // lock.
    QObject::connect(passband.get(), &IPassband::highPassFilterFrequencyChanged, &receiver,
                     [&] { threads.push_back(QThread::currentThreadId()); });
    std::atomic<bool> done{false};

    QThreadPool::globalInstance()->start([&] {
        state.beginSnapshotLoad();
        for (int i = 0; i < 500; ++i) {
            // The high pass reaches at most 599 and the low pass starts at 4000, so the two do not
            // push each other and the last pair wins: 100 + 499 and 4000 + 499.
            passband->highPassFilterFrequencyProperty.set(float(100 + i), false,
                                                          Orvenna::Common::LoadedOrigin);
            passband->lowPassFilterFrequencyProperty.set(float(4000 + i), false,
                                                         Orvenna::Common::LoadedOrigin);
        }
        state.endSnapshotLoad();
        done = true;
    });
    while (!done) {
        EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 130.0f);
        (void)passband->centreFrequency();
    }
    // The task captures locals by reference, so it must be over before they go out of scope.
    QThreadPool::globalInstance()->waitForDone();
    // Even after the load has ended the old value holds, because the staged pair is applied by an
    // event this thread has not processed yet.
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 130.0f);

    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(passband->highPassFilterFrequency(), 599.0f);
    EXPECT_FLOAT_EQ(passband->lowPassFilterFrequency(), 4499.0f);
    // One signal for 500 writes: the values in between are not announced.
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads.front(), QThread::currentThreadId());
}

} // namespace
