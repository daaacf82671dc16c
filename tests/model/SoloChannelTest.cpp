/*
 * Tests two solo buses that watch the same three strips and a control group. A strip's solo
 * reaches the bus or buses it targets; the bus counts it, reports through its global solo state
 * whether a solo is on, and in single mode clears the earlier ones. The fixture creates the
 * channels, outputs and buses as members, and the tests then solo strips and compare states and
 * signal counts. Others cover the bus settings, the output trim, copying and access from a second
 * thread.
 */
#include "tests/model/TestChannelKinds.h"

#include "model/ConsoleState.h"
#include "model/blocks/Output.h"
#include "model/channels/ControlGroupChannel.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/SoloChannel.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvennaCore;
using namespace TestKinds;
using Orvenna::Core::ChannelCopyProperties;
using Orvenna::Core::ChannelMode;
using ::testing::ElementsAre;

// Two solo buses watching three strips and a control group, as a session builds them.
class SoloChannelTest : public ::testing::Test
{
protected:
    // The members are constructed before this runs, so both solo channels have already been
    // through setDefaults when the session defaults are applied.
    void SetUp() override
    {
        // A QSignalSpy can record an enum argument only if Qt's meta-object system knows its type.
        qRegisterMetaType<SoloMode>();
        qRegisterMetaType<SoloBusType>();
        qRegisterMetaType<ChannelMode>();
        qRegisterMetaType<GangingMode>();
        state.applySessionDefaults();
        // Later calls to setDefaults are not the first session defaults.
    }

    std::unique_ptr<SoloChannel> makeSolo(ushort number, int bus, Output *output)
    {
        SoloChannelBlocks blocks;
        blocks.output = output;
        // 99 + number gives 100 and 101, the same numbers the two outputs are built with. The
        // watched list contains a null entry on purpose, which the channel has to accept.
        auto solo =
            std::make_unique<SoloChannel>(&state, number, ushort(99 + number), blocks, nullptr, bus,
                                          std::vector<IChannel *>{&a, &b, &c, nullptr, &group}, nullptr);
        solo->setDefaults();
        return solo;
    }

    // Declaration order matters: the solo channels are built last from the state, strips, group
    // and outputs above them, and are destroyed first, before the objects they were given pointers
    // to.
    ConsoleState state{nullptr};
    std::shared_ptr<FakeGangControllerFactory> factory = std::make_shared<FakeGangControllerFactory>();
    TestStrip a{&state, InputChannelType, 1, factory};
    TestStrip b{&state, InputChannelType, 2, factory};
    TestStrip c{&state, BusChannelType, 3, factory};
    Orvenna::Core::ControlGroupChannel group{&state, 0, nullptr};
    Output output1{&state, "/solo/0/output", 100, 1, SoloChannelType, nullptr, nullptr};
    Output output2{&state, "/solo/1/output", 101, 2, SoloChannelType, nullptr, nullptr};
    std::unique_ptr<SoloChannel> solo1 = makeSolo(1, FirstSoloBus, &output1);
    std::unique_ptr<SoloChannel> solo2 = makeSolo(2, SecondSoloBus, &output2);
};

TEST_F(SoloChannelTest, FixedValuesAndDefaults)
{
    EXPECT_EQ(solo1->name(), "Solo 1");
    EXPECT_EQ(solo2->name(), "Solo 2");
    EXPECT_EQ(solo1->stereoMode(), Orvenna::Core::Stereo);
    EXPECT_FLOAT_EQ(solo1->faderGain(), -150.0f);
    EXPECT_TRUE(solo1->preFaderListenEnabled());
    EXPECT_EQ(solo1->soloMode(), MultiSolo);
    EXPECT_EQ(solo1->soloBus(), FirstSoloBus);
    EXPECT_EQ(solo2->soloBus(), SecondSoloBus);
    EXPECT_EQ(solo1->dataScope(), SessionOnly);
    EXPECT_EQ(solo1->channelType(), SoloChannelType);
    EXPECT_EQ(solo1->memberChannelType(), SoloChannelType);
    EXPECT_EQ(solo1->valvix(), nullptr);
    EXPECT_FALSE(solo1->globalSoloState());

    // Solo and mute requests on a solo channel have no effect and send no signal.
    QSignalSpy soloed(solo1.get(), &ISoloable::soloedChanged);
    QSignalSpy muted(solo1.get(), &IChannel::mutedChanged);
    solo1->setSoloed(true);
    solo1->setMuted(true);
    EXPECT_FALSE(solo1->soloed());
    EXPECT_FALSE(solo1->muted());
    EXPECT_FALSE(solo1->totalMuteEnabled());
    EXPECT_EQ(soloed.count(), 0);
    EXPECT_EQ(muted.count(), 0);
}

TEST_F(SoloChannelTest, SingleSoloLeavesOnlyTheLastSolo)
{
    solo1->setSoloMode(SingleSolo);
    QSignalSpy global(solo1.get(), &ISoloChannel::globalSoloStateChanged);

    a.setSoloed(true);
    b.setSoloed(true);
    EXPECT_FALSE(a.soloed());
    EXPECT_TRUE(b.soloed());
    EXPECT_EQ(solo1->soloEnabledCount(), 1);
    // One signal covers both solos: the state stays on while b takes over from a, without dropping
    // to off in between.
    ASSERT_EQ(global.count(), 1);
    EXPECT_TRUE(global.at(0).at(0).toBool());

    b.setSoloed(false);
    ASSERT_EQ(global.count(), 2);
    EXPECT_FALSE(global.at(1).at(0).toBool());
    EXPECT_FALSE(solo1->globalSoloState());
}

TEST_F(SoloChannelTest, MultiSoloKeepsEverySolo)
{
    QSignalSpy global(solo1.get(), &ISoloChannel::globalSoloStateChanged);
    a.setSoloed(true);
    b.setSoloed(true);
    // b is still soloed, so releasing a leaves the global state on and adds no signal.
    a.setSoloed(false);
    EXPECT_TRUE(b.soloed());
    EXPECT_EQ(global.count(), 1);
    EXPECT_TRUE(solo1->globalSoloState());
}

TEST_F(SoloChannelTest, ATargetOfBothBusesCountsOnBothAndClearsEitherBus)
{
    a.setSoloTargetBus(BothSoloBuses);
    a.setSoloed(true);
    EXPECT_EQ(solo1->soloEnabledCount(), 1);
    EXPECT_EQ(solo2->soloEnabledCount(), 1);
    EXPECT_TRUE(solo1->globalSoloState());
    EXPECT_TRUE(solo2->globalSoloState());
    a.setSoloed(false);

    // Single mode goes on for bus 2 alone; bus 1 stays in multi mode, which is why c can keep its
    // solo there.
    solo2->setSoloMode(SingleSolo);
    b.setSoloTargetBus(SecondSoloBus);
    b.setSoloed(true);
    c.setSoloed(true);
    a.setSoloed(true);
    // Bus 2 clears its own solos and those of both buses, but not bus 1's.
    EXPECT_FALSE(b.soloed());
    EXPECT_TRUE(c.soloed());
    EXPECT_TRUE(a.soloed());

    // Losing one of its two buses is enough to clear a strip: b on bus 2 takes out a, although a
    // also counts on bus 1.
    b.setSoloed(true);
    EXPECT_FALSE(a.soloed());
    EXPECT_TRUE(c.soloed());
}

TEST_F(SoloChannelTest, ASoloThroughAControlGroupClearsNobody)
{
    // The watched group targets the other bus, so its own solo clears nothing here.
    group.setSoloTargetBus(SecondSoloBus);
    solo1->setSoloMode(SingleSolo);
    group.setSoloed(true);
    a.setSoloed(true);

    // b gets its solo from the group it joins, not from a call of its own, and even in single mode
    // that leaves a alone.
    b.joinControlGroup(&group);
    EXPECT_TRUE(b.soloed());
    EXPECT_TRUE(b.controlGroupSoloed());
    EXPECT_TRUE(a.soloed());
    EXPECT_EQ(solo1->soloEnabledCount(), 3);
    // The group is declared after b and so destroyed before it; b leaves while both still exist.
    b.leaveControlGroup(&group);
}

TEST_F(SoloChannelTest, PreFaderListenClearsTheBusFirst)
{
    a.setSoloed(true);
    b.setSoloTargetBus(BothSoloBuses);
    b.setSoloed(true);
    c.setSoloTargetBus(SecondSoloBus);
    c.setSoloed(true);

    std::vector<bool> soloedAtSignal;
    QObject::connect(solo1.get(), &ISoloChannel::preFaderListenEnabledChanged, [&](bool enabled) {
        // The states are copied inside the slot to show the order: a and b are already cleared
        // when the signal arrives, while c on the other bus is untouched.
        soloedAtSignal = {enabled, a.soloed(), b.soloed(), c.soloed()};
    });
    solo1->setPreFaderListenEnabled(false);
    EXPECT_THAT(soloedAtSignal, ElementsAre(false, false, false, true));
    EXPECT_FALSE(solo1->preFaderListenEnabled());

    QSignalSpy spy(solo1.get(), &ISoloChannel::preFaderListenEnabledChanged);
    solo1->setPreFaderListenEnabled(false);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(SoloChannelTest, StereoChangeClearsTheBus)
{
    a.setSoloed(true);
    solo1->stereoModeProperty.set(Orvenna::Core::Mono, false, 0);
    EXPECT_EQ(solo1->stereoMode(), Orvenna::Core::Mono);
    EXPECT_FALSE(a.soloed());

    QSignalSpy spy(solo1.get(), &IChannel::stereoModeChanged);
    // LCR is refused: the mode stays Mono and no signal is sent.
    solo1->stereoModeProperty.set(Orvenna::Core::LCR, false, 0);
    EXPECT_EQ(solo1->stereoMode(), Orvenna::Core::Mono);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(SoloChannelTest, FaderDrivesTheOutputTrim)
{
    struct Case
    {
        float set;
        float trim;
        float fader;
    };
    // The trim follows the request up to 20, while the fader stops at 10. Between 15 and 25 the
    // fader's own value does not change, yet the trim must still move from 15 to 20, so the update
    // cannot hang on a changed fader value.
    for (const Case &cs : {Case{5.0f, 5.0f, 5.0f}, Case{15.0f, 15.0f, 10.0f}, Case{25.0f, 20.0f, 10.0f},
                           Case{-160.0f, -150.0f, -150.0f}}) {
        solo1->setFaderGain(cs.set);
        EXPECT_FLOAT_EQ(output1.trim(), cs.trim) << cs.set;
        EXPECT_FLOAT_EQ(solo1->faderGain(), cs.fader) << cs.set;
    }
    EXPECT_FLOAT_EQ(output2.trim(), -150.0f);
}

TEST_F(SoloChannelTest, SoloModeCarriesOldAndNew)
{
    QSignalSpy spy(solo1.get(), &ISoloChannel::soloModeChanged);
    solo1->setSoloMode(SingleSolo);
    // The repeated mode and the values 0 and 3 are dropped silently, leaving one signal for the
    // change from multi to single.
    solo1->setSoloMode(SingleSolo);
    solo1->setSoloMode(SoloMode(0));
    solo1->setSoloMode(SoloMode(3));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<SoloMode>(), MultiSolo);
    EXPECT_EQ(spy.at(0).at(1).value<SoloMode>(), SingleSolo);

    a.setSoloed(true);
    solo1->setDefaults();
    EXPECT_EQ(solo1->soloMode(), MultiSolo);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).value<SoloMode>(), SingleSolo);
    // A later defaults run re-applies the stereo mode, which clears the bus.
    EXPECT_FALSE(a.soloed());
}

TEST_F(SoloChannelTest, ACopyNeverMutesTheSoloChannel)
{
    a.setMuted(true);
    a.setName("Kick");
    a.setFaderGain(-4.0f);
    // The source is muted, but what arrives is its name and its gain, and the gain is passed on to
    // the output trim.
    solo1->copyFrom(&a, ChannelCopyProperties::forSoloChannel(), nullptr);
    EXPECT_FALSE(solo1->muted());
    EXPECT_FALSE(solo1->totalMuteEnabled());
    EXPECT_EQ(solo1->name(), "Kick");
    EXPECT_FLOAT_EQ(solo1->faderGain(), -4.0f);
    EXPECT_FLOAT_EQ(output1.trim(), -4.0f);
}

// A recall writes the solo settings on a pool thread while the user interface reads them.
TEST_F(SoloChannelTest, SettingsWrittenOnAPoolThread)
{
    std::atomic<bool> done{false};
    QThreadPool pool;
    pool.start([&] {
        for (int i = 0; i < 500; ++i) {
            solo2->setSoloMode(i % 2 ? SingleSolo : MultiSolo);
            solo2->setPreFaderListenEnabled(i % 3 != 0);
        }
        done.store(true);
    });
    int reads = 0;
    while (!done.load()) {
        const SoloMode mode = solo2->soloMode();
        // A read may fall at any moment of the writes, but must give one of the two modes written.
        EXPECT_TRUE(mode == SingleSolo || mode == MultiSolo);
        reads += solo2->preFaderListenEnabled() ? 1 : 0;
        reads += solo2->globalSoloState() ? 1 : 0;
    }
    // The task captures locals by reference, so it has to finish before they go out of scope.
    pool.waitForDone();
    // The last pass has i = 499: odd, so single solo, and 499 % 3 = 1, so pre-fader listen is on.
    EXPECT_EQ(solo2->soloMode(), SingleSolo);
    EXPECT_TRUE(solo2->preFaderListenEnabled());
}

} // namespace
