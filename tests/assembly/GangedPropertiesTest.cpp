/*
 * Checks that an edit on one gang member reaches the others, and when it must not. Members are
 * joined through their controllers, one of them is edited, and the tests read the values, signals
 * and observer records of the rest. Trims, faders, send gains and band gains move by the change,
 * within each member's limits, while widths and switches are copied. Recalled values, a copied
 * mute, an excluded band and a strip that has left stay on their own. Values that have to differ
 * between members are set outside the gang, since an edit inside it would move the others too.
 */
#include "tests/assembly/GangTestMembers.h"
#include "tests/assembly/InMemoryGangRepository.h"
#include "tests/support/RecordingObservers.h"

#include "assembly/gangs/GangManager.h"
#include "model/blocks/ChannelBusSend.h"
#include "model/blocks/ChannelBusSends.h"
#include "model/blocks/Equaliser.h"
#include "model/blocks/EqualiserBand.h"
#include "model/blocks/Panner.h"
#include "model/channels/Bus.h"
#include "model/copy/ChannelCopyProperties.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <deque>
#include <utility>
#include <vector>

namespace {

using namespace OrvennaCore;
using namespace GangTesting;
using Orvenna::Common::ValueChangeOrigin;

// Records (value, origin) of every announcement of a property.
// Inputs 1, 2 and 3 in one channel gang, trims 0, +39 and -10.
class ChannelGangTest : public ::testing::Test
{
protected:
    // The trims are set before the first join, so each strip keeps its own. Strip 2 at +39 is one
    // step below the +40 limit that the trim tests run into. Strip 4 is built but never joined
    // here, as the control that must not change.
    void SetUp() override
    {
        qRegisterMetaType<GangingMode>();
        for (ushort number = 1; number <= 4; ++number)
            strips.emplace_back(&state, number, factory);
        state.applySessionDefaults();
        strip(2).input.setTrim(39.0f);
        strip(3).input.setTrim(-10.0f);
        gang = manager.makeChannelGang(QStringLiteral("red"));
        for (int number = 1; number <= 3; ++number)
            EXPECT_TRUE(strip(number).controller().joinGang(gang));
    }

    // Sets each member's own fader gain outside the gang.
    void setFaders(std::initializer_list<float> gains)
    {
        // Each strip leaves just long enough to take its own gain. The others stay in meanwhile,
        // which matters because the last member leaving would delete the gang and the weak pointer
        // could not be joined again.
        int number = 1;
        for (float gain : gains) {
            strip(number).controller().leaveGang();
            strip(number).strip.setFaderGain(gain);
            EXPECT_TRUE(strip(number).controller().joinGang(gang));
            ++number;
        }
    }

    InputStrip &strip(int number) { return strips.at(number - 1); }

    std::vector<float> trims()
    {
        std::vector<float> result;
        for (int number = 1; number <= 3; ++number)
            result.push_back(strip(number).input.trim());
        return result;
    }

    ConsoleState state{nullptr};
    std::shared_ptr<InMemoryGangRepository> repository = std::make_shared<InMemoryGangRepository>();
    GangManager manager{repository, &state};
    std::shared_ptr<GangControllerFactory> factory = std::make_shared<GangControllerFactory>();
    // Each strip points at the input block stored beside it, so its address must not change. A
    // deque grows at the end without moving the elements it already holds; a vector would have to
    // move them.
    std::deque<InputStrip> strips;
    std::weak_ptr<Gang<IGangableChannel>> gang;
};

// The first edit is a change of +3: strip 2 would go from 39 to 42 and stops at 40, strip 3 goes
// from -10 to -7. Both recorders see a single entry with origin 3, so a member is announced once
// with its final, limited value. The second edit is +1, which moves strip 3 to -6 and leaves strip
// 2 where it is.
TEST_F(ChannelGangTest, ATrimEditMovesEveryMemberByTheSameChangeWithinItsLimits)
{
    std::vector<std::pair<float, ValueChangeOrigin>> second, third;
    strip(2).input.trimProperty.addObserver(new ValueOriginRecorder<float>(second));
    strip(3).input.trimProperty.addObserver(new ValueOriginRecorder<float>(third));
    QSignalSpy fourth(&strip(4).input, &IInput::trimChanged);

    strip(1).input.setTrim(3.0f);

    EXPECT_THAT(trims(), ::testing::ElementsAre(3.0f, 40.0f, -7.0f));
    EXPECT_THAT(second, ::testing::ElementsAre(std::make_pair(40.0f, 3)));
    EXPECT_THAT(third, ::testing::ElementsAre(std::make_pair(-7.0f, 3)));
    EXPECT_EQ(fourth.count(), 0);

    // A member already at its limit is not announced again.
    second.clear();
    strip(1).input.setTrim(4.0f);
    EXPECT_THAT(trims(), ::testing::ElementsAre(4.0f, 40.0f, -6.0f));
    EXPECT_TRUE(second.empty());
}

TEST_F(ChannelGangTest, AValueEditCopiesTheValue)
{
    const float widthBefore = strip(4).input.width();
    strip(1).input.setWidth(0.5f);
    for (int number = 1; number <= 3; ++number)
        EXPECT_FLOAT_EQ(strip(number).input.width(), 0.5f) << number;
    EXPECT_FLOAT_EQ(strip(4).input.width(), widthBefore);

    // This edit starts on strip 2, so the copy has to run towards strip 1 as well as strip 3.
    strip(2).input.setDelayEnabled(true);
    EXPECT_TRUE(strip(1).input.delayEnabled());
    EXPECT_TRUE(strip(3).input.delayEnabled());
    EXPECT_FALSE(strip(4).input.delayEnabled());
}

// Three ways of loading, each of which must keep the value on strip 1: inside a snapshot load,
// with the loaded origin alone, and with the session loading flag alone. Strip 1 goes through 12,
// 0 and 5 while the others stay at 39 and -10.
TEST_F(ChannelGangTest, RecalledValuesAreNotCopied)
{
    const float widthBefore = strip(2).input.width();
    QThreadPool::globalInstance()->start([this] {
        state.beginSnapshotLoad();
        strip(1).input.trimProperty.set(12.0f, false, Orvenna::Common::LoadedOrigin);
        // The ordinary setter, with no loaded origin passed: here the surrounding snapshot load
        // has to be what stops the copy.
        strip(1).input.setWidth(0.75f);
        state.endSnapshotLoad();
    });
    // The worker uses this fixture and its strips, so it has to finish before the values are read
    // and before the fixture can go away.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_THAT(trims(), ::testing::ElementsAre(12.0f, 39.0f, -10.0f));
    EXPECT_FLOAT_EQ(strip(2).input.width(), widthBefore);

    strip(1).input.trimProperty.set(0.0f, false, Orvenna::Common::LoadedOrigin);
    EXPECT_THAT(trims(), ::testing::ElementsAre(0.0f, 39.0f, -10.0f));

    state.setSessionLoading(true);
    strip(1).input.setTrim(5.0f);
    state.setSessionLoading(false);
    EXPECT_THAT(trims(), ::testing::ElementsAre(5.0f, 39.0f, -10.0f));
}

TEST_F(ChannelGangTest, MuteIsCopiedUnlessTakenOverByACopy)
{
    QSignalSpy secondMutes(&strip(2).strip, &IChannel::mutedChanged);

    strip(1).strip.setMuted(true);

    EXPECT_TRUE(strip(2).strip.muted());
    EXPECT_TRUE(strip(3).strip.muted());
    EXPECT_FALSE(strip(4).strip.muted());
    EXPECT_EQ(secondMutes.count(), 1);

    // Strip 4 is outside the gang, so unmuting it as the copy source leaves the three muted
    // members alone.
    strip(4).strip.setMuted(false);
    auto properties = Orvenna::Core::ChannelCopyProperties::forInputChannel();
    // The call above only supplies the type here; its preset is replaced by a default set in which
    // mute is then switched on.
    properties = {};
    properties.mute = true;
    // Strip 1 really changes, from muted to unmuted. The others staying muted shows that a value
    // taken over by a copy is not passed on as an edit would be.
    strip(1).strip.copyFrom(&strip(4).strip, properties, nullptr);
    EXPECT_FALSE(strip(1).strip.muted());
    EXPECT_TRUE(strip(2).strip.muted());
    EXPECT_TRUE(strip(3).strip.muted());
}

// The fader moves the members by offsets; the total gain follows the gain the fader shows.
TEST_F(ChannelGangTest, AFaderMemberAtTheTopSendsTheGainItShows)
{
    setFaders({0.0f, 10.0f, -5.0f});
    std::vector<std::pair<float, ValueChangeOrigin>> third;
    strip(3).strip.faderGainProperty.addObserver(new ValueOriginRecorder<float>(third));

    // A change of +5: strip 2 would reach 15 and stays at 10, strip 3 goes from -5 to 0. The total
    // gain of strip 2 has to be 10 as well, not the 15 its offset would give.
    strip(1).strip.setFaderGain(5.0f);

    EXPECT_FLOAT_EQ(strip(2).strip.faderGain(), 10.0f);
    EXPECT_FLOAT_EQ(strip(2).strip.totalGain(), 10.0f);
    EXPECT_FLOAT_EQ(strip(3).strip.faderGain(), 0.0f);
    EXPECT_THAT(third, ::testing::ElementsAre(std::make_pair(0.0f, 3)));

    // Coming back down keeps the spacing the members had.
    strip(1).strip.setFaderGain(0.0f);
    // Moving down by 5 from the shown 10 would give 5. Staying at 10 shows that the part above the
    // top is remembered: strip 2 sits 10 above strip 1, so it is back at 10 when strip 1 is at 0.
    EXPECT_FLOAT_EQ(strip(2).strip.faderGain(), 10.0f);
    EXPECT_FLOAT_EQ(strip(3).strip.faderGain(), -5.0f);
}

// Checked in both directions: strip 3 keeps -10 when strip 1 moves, and its own later edit to 0
// does not move strips 1 and 2.
TEST_F(ChannelGangTest, LeftMembersAreNoLongerWritten)
{
    strip(3).controller().leaveGang();
    strip(1).input.setTrim(3.0f);
    EXPECT_THAT(trims(), ::testing::ElementsAre(3.0f, 40.0f, -10.0f));
    strip(3).input.setTrim(0.0f);
    EXPECT_THAT(trims(), ::testing::ElementsAre(3.0f, 40.0f, 0.0f));
}

// Recall workers join and leave from the pool thread while the GUI thread edits: the
// member list is walked as a copy.
TEST_F(ChannelGangTest, JoinsAndLeavesOnAnotherThreadDuringGangedEdits)
{
    std::deque<InputStrip> more;
    for (ushort number = 10; number < 16; ++number)
        more.emplace_back(&state, number, factory);
    std::atomic<bool> stop{false};
    // Declared after the strips and the flag that the worker uses, so it is destroyed first; its
    // destructor waits for running work.
    QThreadPool pool;
    pool.start([&] {
        while (!stop.load()) {
            for (auto &member : more)
                member.controller().joinGang(gang);
            for (auto &member : more)
                member.controller().leaveGang();
        }
    });
    // An even step sets -1 and an odd one +1, and the last step is 1999, so strip 1 ends at +1.
    // The first step takes strip 2 from 39 to 38 and strip 3 from -10 to -11; after that they
    // alternate between 38 and 40, and between -11 and -9.
    for (int step = 0; step < 2000; ++step)
        strip(1).input.setTrim(step % 2 ? 1.0f : -1.0f);
    // The worker tests the flag only between rounds, and a round ends with the leaving loop. Once
    // it is done, none of the six extra strips is still a member, so the count must be back at
    // three.
    stop.store(true);
    pool.waitForDone();
    EXPECT_EQ(gang.lock()->memberCount(), 3u);
    // Each step after the first moves the others by 2 dB; the second member stops at +40.
    EXPECT_THAT(trims(), ::testing::ElementsAre(1.0f, 40.0f, -9.0f));
}

// Two strips with sends to buses 1 and 2; the second strip lists its send to bus 2 first.
struct SendingStrips
{
    // The strips are built from blocks(), which fills the send lists and stores pointers to them.
    // Buses, panners, sends and lists therefore have to exist first, and it is the order of the
    // member declarations that decides this.
    SendingStrips(IConsoleState *state, const std::shared_ptr<IGangControllerFactory> &factory)
        : firstBus(1, AuxOrGroupBusKind),
          secondBus(2, AuxOrGroupBusKind), panners{{state, 1, 0, 1, InputChannelType, 1},
                                                   {state, 1, 1, 1, InputChannelType, 1},
                                                   {state, 2, 0, 2, InputChannelType, 1}},
          oneToFirst(state, {}, 0, InputChannelType, 1, &firstBus, &panners[0]),
          oneToSecond(state, {}, 0, InputChannelType, 1, &secondBus, &panners[1]),
          twoToSecond(state, {}, 1, InputChannelType, 2, &secondBus, &panners[2]),
          one(state, InputChannelType, 1, factory, blocks(oneSends, {&oneToFirst, &oneToSecond})),
          two(state, InputChannelType, 2, factory, blocks(twoSends, {&twoToSecond}))
    {}

    static TestKinds::StripBlocks blocks(ChannelBusSends &sends, std::initializer_list<ChannelBusSend *> list)
    {
        for (ChannelBusSend *send : list)
            sends.addSend(send);
        TestKinds::StripBlocks b;
        b.busSends = &sends;
        return b;
    }

    Bus firstBus;
    Bus secondBus;
    Orvenna::Core::Panner panners[3];
    ChannelBusSend oneToFirst;
    ChannelBusSend oneToSecond;
    ChannelBusSend twoToSecond;
    ChannelBusSends oneSends;
    ChannelBusSends twoSends;
    TestKinds::TestStrip one;
    TestKinds::TestStrip two;
};

TEST_F(ChannelGangTest, SendsAreGangedByTheBusTheyFeed)
{
    SendingStrips sending(&state, factory);
    state.applySessionDefaults();
    // Set before the strips join, so the 10 dB between the two sends is kept as their spacing.
    sending.twoToSecond.setGain(-20.0f);
    sending.oneToSecond.setGain(-10.0f);
    const auto sendGang = manager.makeChannelGang(QStringLiteral("green"));
    ASSERT_TRUE(sending.one.gangController()->joinGang(sendGang));
    ASSERT_TRUE(sending.two.gangController()->joinGang(sendGang));

    // From -10 to -4 is +6, which takes the partner from -20 to -14. The partner is the first send
    // in its list and this one the second, so matching by position would miss it.
    sending.oneToSecond.setGain(-4.0f);
    EXPECT_FLOAT_EQ(sending.twoToSecond.currentGain(), -14.0f);

    // The first strip's send to bus 1 has no partner on the second strip.
    sending.oneToFirst.setGain(-3.0f);
    EXPECT_FLOAT_EQ(sending.twoToSecond.currentGain(), -14.0f);
}

// A strip whose equaliser holds the given band numbers, in that order.
struct EqualisingStrip
{
    // Bands come first, then the equaliser that lists them, then the strip that points to the
    // equaliser. The path counts channels from 0: strip 7 with band 2 gives /channel/6/eq/band/2.
    EqualisingStrip(IConsoleState *state, ushort number, std::initializer_list<quint8> bandNumbers,
                    const std::shared_ptr<IGangControllerFactory> &factory)
    {
        QVector<IEqualiserBand *> list;
        for (quint8 bandNumber : bandNumbers) {
            bands.push_back(std::make_unique<EqualiserBand>(
                QStringLiteral("/channel/%1/eq/band/%2").arg(number - 1).arg(bandNumber), number - 1, number,
                InputChannelType, bandNumber, EqualiserBand::allowedTypesFor(bandNumber), nullptr, state));
            list.append(bands.back().get());
        }
        equaliser =
            std::make_unique<Equaliser>(number - 1, number, InputChannelType, list, nullptr, nullptr, state);
        TestKinds::StripBlocks blocks;
        blocks.equaliser = equaliser.get();
        strip = std::make_unique<TestKinds::TestStrip>(state, InputChannelType, number, factory, blocks);
    }

    // Looks for the band number, not the position, and returns null if the strip has no such band;
    // callers use the result directly, so they ask only for bands they passed in.
    IEqualiserBand *band(quint8 bandNumber) const
    {
        for (const auto &band : bands) {
            if (band->bandNumber() == bandNumber)
                return band.get();
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<EqualiserBand>> bands;
    std::unique_ptr<Equaliser> equaliser;
    // Declared last so that it is destroyed first, while the equaliser and bands it was given
    // still exist.
    std::unique_ptr<TestKinds::TestStrip> strip;
};

TEST_F(ChannelGangTest, EqualiserBandsAreGangedByBandNumber)
{
    EqualisingStrip full(&state, 7, {0, 1, 2, 3}, factory);
    // Band 2 is at position 1 here and at position 2 in the full strip, so pairing bands by
    // position would move the wrong one.
    EqualisingStrip partial(&state, 8, {3, 2}, factory);
    state.applySessionDefaults();
    partial.band(2)->setGain(-4.0f);
    const auto eqGang = manager.makeChannelGang(QStringLiteral("green"));
    ASSERT_TRUE(full.strip->gangController()->joinGang(eqGang));
    ASSERT_TRUE(partial.strip->gangController()->joinGang(eqGang));
    const float before = full.band(2)->gain();

    // The change is +3 whatever the starting gain is, so the partial strip's band 2 goes from -4
    // to -1.
    full.band(2)->setGain(before + 3.0f);
    EXPECT_FLOAT_EQ(partial.band(2)->gain(), -1.0f);
    EXPECT_FLOAT_EQ(partial.band(3)->gain(), full.band(3)->gain());

    // The partial strip has no band 0: it is skipped.
    full.band(0)->setGain(full.band(0)->gain() + 2.0f);
    EXPECT_FLOAT_EQ(partial.band(2)->gain(), -1.0f);

    // Flips whatever state it is in, so the edit is a real change and not a repeat of the current
    // value.
    full.equaliser->setEnabled(!full.equaliser->enabled());
    EXPECT_EQ(partial.equaliser->enabled(), full.equaliser->enabled());
}

// ---- graphic equalisers ----

class GraphicEqualiserGangTest : public ::testing::Test
{
protected:
    // The second equaliser leaves to take +11 on band 4 alone, then joins again; the first stays
    // in, which keeps the gang alive. The tests start from this spread of 3 against 11. The third
    // never joins and serves as the control.
    void SetUp() override
    {
        qRegisterMetaType<GangingMode>();
        gang = manager.makeGraphicEqualiserGang(QStringLiteral("blue"));
        EXPECT_TRUE(first->gangController()->joinGang(gang));
        EXPECT_TRUE(second->gangController()->joinGang(gang));
        first.band(4)->setGain(3.0f);
        second->gangController()->leaveGang();
        second.band(4)->setGain(11.0f);
        EXPECT_TRUE(second->gangController()->joinGang(gang));
        ASSERT_FLOAT_EQ(first.band(4)->gain(), 3.0f);
        ASSERT_FLOAT_EQ(second.band(4)->gain(), 11.0f);
    }

    ConsoleState state{nullptr};
    std::shared_ptr<InMemoryGangRepository> repository = std::make_shared<InMemoryGangRepository>();
    GangManager manager{repository, &state};
    std::shared_ptr<GangControllerFactory> factory = std::make_shared<GangControllerFactory>();
    TestGraphicEqualiser first{&state, 0, factory};
    TestGraphicEqualiser second{&state, 1, factory};
    TestGraphicEqualiser third{&state, 2, factory};
    std::weak_ptr<Gang<IGraphicEqualiser>> gang;
};

TEST_F(GraphicEqualiserGangTest, BandGainsMoveByTheDeltaClampedPerMember)
{
    QSignalSpy secondGains(second.band(4), &Orvenna::Core::IGraphicEqualiserBand::gainChanged);

    // A change of +2: the second would go from 11 to 13 and stops at 12, announced once. Its band
    // 3 must stay flat, and the propagating flag must be down again afterwards.
    first.band(4)->setGain(5.0f);

    EXPECT_FLOAT_EQ(second.band(4)->gain(), 12.0f);
    EXPECT_EQ(secondGains.count(), 1);
    EXPECT_FLOAT_EQ(second.band(3)->gain(), 0.0f);
    EXPECT_FLOAT_EQ(third.band(4)->gain(), 0.0f);
    const auto members = gang.lock();
    ASSERT_TRUE(members);
    EXPECT_FALSE(members->propagating.load());
}

TEST_F(GraphicEqualiserGangTest, FlatteningSetsEveryMemberFlat)
{
    second.band(7)->setGain(-6.0f);
    // The first goes from 3 to 0 on band 4. Passed on as a change of -3, that would leave the
    // second at 8, so flattening has to set the members to 0 instead.
    first->flatten();
    for (int index = 0; index < 32; ++index)
        EXPECT_FLOAT_EQ(second.band(index)->gain(), 0.0f) << index;
}

TEST_F(GraphicEqualiserGangTest, AnExcludedBandChangesAlone)
{
    // The mark is set on the edited band only, and that is enough to keep the edit from 3 to -2
    // away from the second equaliser.
    first.band(4)->setExcludeFromGang(true);
    first.band(4)->setGain(-2.0f);
    EXPECT_FLOAT_EQ(first.band(4)->gain(), -2.0f);
    EXPECT_FLOAT_EQ(second.band(4)->gain(), 11.0f);
}

TEST_F(GraphicEqualiserGangTest, TrimAndSwitchAreCopiedOnce)
{
    QSignalSpy secondTrims(second.get(), &IGraphicEqualiser::outputTrimChanged);
    QSignalSpy secondSwitches(second.get(), &IGraphicEqualiser::enabledChanged);
    second->gangController()->leaveGang();
    second->setOutputTrim(-17.0f);
    ASSERT_TRUE(second->gangController()->joinGang(gang));
    // Forgets the signal from setting -17 outside the gang, so the count below covers the ganged
    // edit alone.
    secondTrims.clear();

    first->setOutputTrim(-4.0f);
    first->setEnabled(false);

    // Unlike the switch, the trim is not taken over as a value: that would give -4 here. The
    // second goes down from its own -17 and ends at -18.
    EXPECT_FLOAT_EQ(second->outputTrim(), -18.0f);
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(secondTrims.count(), 1);
    EXPECT_EQ(secondSwitches.count(), 1);
    EXPECT_FLOAT_EQ(first->outputTrim(), -4.0f);
    EXPECT_TRUE(third->enabled());
}

TEST_F(GraphicEqualiserGangTest, NothingIsCopiedDuringARecall)
{
    state.beginSnapshotLoad();
    // Both setters are the ordinary ones, so only the snapshot load around them keeps the gain and
    // the switch from reaching the second.
    first.band(4)->setGain(0.0f);
    first->setEnabled(false);
    state.endSnapshotLoad();
    EXPECT_FLOAT_EQ(second.band(4)->gain(), 11.0f);
    EXPECT_TRUE(second->enabled());
}

} // namespace
