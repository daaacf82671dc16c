/*
 * Drives the engine side of the console with single console messages and checks the frames it
 * answers with. A test sends a message through the fixture, filters the returned frames by
 * channel, port or band or buss, module and parameter, and reads the payload as a float or a word.
 * The engine keeps its state between messages within one test, so earlier messages set up modes
 * and later ones show what is sent again, dropped or refused. Each test gets a fresh engine. Gains
 * go in as decibels and come out linear, 10^(dB/20), unless a test shows otherwise.
 */
#include "tests/engine/EngineSide.h"
#include "tests/engine/LogCapture.h"

#include "engine/channels/ConsoleChannel.h"
#include "engine/channels/DownmixGain.h"
#include "engine/messages/ConsoleMessage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using EMS::ConsoleMessage;
using EMS::EngineMessage;
using EngineTesting::EngineSide;
using EngineTesting::frameAt;
using EngineTesting::frameOf;
using EngineTesting::route;
using EngineTesting::select;

namespace {

// 48 inputs, 16 buses: input k on engine channel 2k, bus k on 96 + 2k with buss 4 + 2k, the master on
// 128 with buss 36, solo bus j on 200 + 2j.
class StripModulesTest : public testing::Test
{
protected:
    // The frames returned are the engine's answer to this one message, so an empty list means that
    // the message was refused or changed nothing.
    QVector<EngineMessage> send(int kind, quint16 index, quint32 type, quint8 sub, quint8 parameter,
                                const QVariant &value)
    {
        return engine.send(ConsoleMessage(kind, index, type, sub, parameter, value));
    }
    // Kind 1 addresses a channel strip. Index 5 is the usual subject here: its legs are engine
    // channels 10 and 11. Index 88 is the master.
    QVector<EngineMessage> channel(quint16 index, quint32 type, quint8 sub, quint8 parameter,
                                   const QVariant &value)
    {
        return send(1, index, type, sub, parameter, value);
    }

    // Demands exactly one matching frame, so a value sent twice fails as well as one not sent. The
    // expectation does not stop the test; with no match it returns NAN, which equals nothing, so
    // the caller's comparison fails too instead of reading an empty list.
    static float single(const QVector<EngineMessage> &frames, const EngineTesting::FramePredicate &predicate)
    {
        const auto found = select(frames, predicate);
        EXPECT_EQ(found.size(), 1);
        return found.isEmpty() ? NAN : found.at(0).payloadFloat(0);
    }
    // Same contract as single() for integer payloads. The value returned without a match differs
    // from every code these tests expect.
    static quint32 word(const QVector<EngineMessage> &frames, const EngineTesting::FramePredicate &predicate)
    {
        const auto found = select(frames, predicate);
        EXPECT_EQ(found.size(), 1);
        return found.isEmpty() ? 0xDEADBEEF : found.at(0).payloadWord(0);
    }

    // Must stay above the engine, which is constructed from it; members are initialised in the
    // order of their declaration.
    EngineTesting::SmallConsoleSettings settings;
    EngineSide engine{settings};
};

TEST_F(StripModulesTest, InputTrimIsClampedTo60dBAndSentLinear)
{
    // 70 dB is cut to 60 dB, and 10^(60/20) = 1000. Port 0 carries the gain and port 1 is held at
    // zero. The input is mono here, so its second leg, channel 11, gets no trim.
    const auto frames = channel(5, 1, 0, 30, 70.0f);
    EXPECT_FLOAT_EQ(single(frames, frameAt(10, 0, EngineMessage::Input, 1)), 1000.0f);
    EXPECT_FLOAT_EQ(single(frames, frameAt(10, 1, EngineMessage::Input, 1)), 0.0f);
    EXPECT_TRUE(select(frames, frameAt(11, 0, EngineMessage::Input, 1)).isEmpty());

    // No trim is sent again here: the stored 60 dB moves from port 0 to port 1 and the port left
    // behind is zeroed.
    const auto portSelected = channel(5, 1, 0, 169, true);
    EXPECT_FLOAT_EQ(single(portSelected, frameAt(10, 0, EngineMessage::Input, 1)), 0.0f);
    EXPECT_FLOAT_EQ(single(portSelected, frameAt(10, 1, EngineMessage::Input, 1)), 1000.0f);
}

TEST_F(StripModulesTest, EqualiserThresholdIsClampedAndSentLinearToBothLegs)
{
    // -70 dB is cut to -60 dB, and 10^(-60/20) = 0.001.
    const auto frames = channel(5, 5, 2, 14, -70.0f);
    for (quint16 leg : {10, 11})
        EXPECT_NEAR(single(frames, frameAt(leg, 2, EngineMessage::EQ, 14)), 0.001f, 1e-7);
    // Parameter 7 goes out as it came, 3.0 and not 10^(3/20), so the conversion to linear depends
    // on the parameter.
    const auto gain = channel(5, 5, 2, 7, 3.0f);
    EXPECT_FLOAT_EQ(single(gain, frameAt(10, 2, EngineMessage::EQ, 7)), 3.0f);
}

TEST_F(StripModulesTest, BandDynamicsOnSendsTheModeWordOnlyWhenItChanges)
{
    channel(5, 5, 1, 16, 20.0f);
    // Switching on sends the whole set of band values: the 20 dB stored by the message before as
    // 10^(20/20) = 10, and parameter 14, which this test never sets, as 0.1 or -20 dB.
    const auto first = channel(5, 5, 1, 24, true);
    EXPECT_FLOAT_EQ(single(first, frameAt(10, 1, EngineMessage::EQ, 14)), 0.1f);
    EXPECT_FLOAT_EQ(single(first, frameAt(10, 1, EngineMessage::EQ, 16)), 10.0f);
    EXPECT_EQ(word(first, frameAt(10, 1, EngineMessage::EQ, 11)), 16u);
    EXPECT_EQ(word(first, frameAt(10, 1, EngineMessage::EQ, 4)), 257u);

    // The same message again repeats parameters 14, 16 and 11 on both legs, hence two frames each.
    // Only the word of parameter 4 is held back, because it has not changed.
    const auto second = channel(5, 5, 1, 24, true);
    EXPECT_EQ(select(second, frameOf(EngineMessage::EQ, 4)).size(), 0);
    EXPECT_EQ(select(second, frameOf(EngineMessage::EQ, 14)).size(), 2);
    EXPECT_EQ(select(second, frameOf(EngineMessage::EQ, 16)).size(), 2);
    EXPECT_EQ(select(second, frameOf(EngineMessage::EQ, 11)).size(), 2);
}

TEST_F(StripModulesTest, KeyedMessagesWaitForTheTypeChangeAndReplayInOrder)
{
    // Parameter 11 starts the type change on sub 3. The two thresholds that follow for that sub
    // are held back, so the answer to the second contains no frame for parameter 14.
    channel(5, 6, 3, 11, 2);
    channel(5, 6, 3, 14, -20.0f);
    const auto deferred = channel(5, 6, 3, 14, -10.0f);
    EXPECT_TRUE(select(deferred, frameOf(EngineMessage::Dynamics, 14)).isEmpty());
    // The hold applies to sub 3 only: the same parameter on sub 0 is answered at once, with one
    // frame for each leg.
    const auto multiband = channel(5, 6, 0, 14, -20.0f);
    EXPECT_EQ(select(multiband, frameOf(EngineMessage::Dynamics, 14)).size(), 2);

    // The replay is waited for, not timed.
    QVector<EngineMessage> replayed;
    QElapsedTimer patience;
    patience.start();
    // Frames are gathered over the rounds because drain() hands over only what has arrived so far.
    // The loop ends with the first matching frame, or after 20 seconds, in which case the check
    // below fails for want of a frame.
    while (select(replayed, frameAt(10, 3, EngineMessage::Dynamics, 14)).isEmpty() &&
           patience.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        replayed += engine.drain();
    }
    // 10^(-10/20) = 10^-0.5, about 0.316, so the value that arrives is the later of the two held
    // thresholds, not the -20 dB sent first.
    EXPECT_NEAR(single(replayed, frameAt(10, 3, EngineMessage::Dynamics, 14)), std::pow(10.0f, -0.5f), 1e-6);
}

TEST_F(StripModulesTest, MonoInputIntoMonoAuxCarriesItsTapCodesOnBothLegs)
{
    // The send is switched on first so that switching it off is a real change. Off gives the code
    // 256 on all four pairs of leg and buss.
    channel(5, 8, 0, 37, true);
    const auto off = channel(5, 8, 0, 37, false);
    for (quint16 leg : {10, 11})
        for (quint16 buss : {4, 5})
            EXPECT_EQ(word(off, frameAt(leg, buss, EngineMessage::Bussing, 38)), 256u);

    // The two messages go to the manager directly and the frames are collected once afterwards.
    // word() then accepts only one code for each leg and buss from both messages together.
    engine.drain();
    engine.manager->processConsoleMessage(ConsoleMessage(1, 5, 8, 0, 37, true));
    engine.manager->processConsoleMessage(ConsoleMessage(1, 5, 8, 0, 38, 1));
    const auto preFade = engine.drain();
    // With the tap set to 1 only leg 10 carries a new code, 512. Leg 11 stays on 256, the code
    // that a switched-off send has on both legs.
    for (quint16 buss : {4, 5}) {
        EXPECT_EQ(word(preFade, frameAt(10, buss, EngineMessage::Bussing, 38)), 512u);
        EXPECT_EQ(word(preFade, frameAt(11, buss, EngineMessage::Bussing, 38)), 256u);
    }
}

TEST_F(StripModulesTest, InputIntoTheStereoMasterCarriesPanCodes)
{
    // The master's mode decides which codes its sends carry, so it is set before the send is
    // switched on.
    channel(88, 0, 0, 201, 1);
    // Sub 24 selects the send into the master, whose busses start at 36. The mono input's leg 10
    // gets code 1 into buss 36 and 2 into 37, while 38 is not used in this mode and gets 256.
    const auto frames = channel(5, 8, 24, 37, true);
    EXPECT_EQ(word(frames, frameAt(10, 36, EngineMessage::Bussing, 38)), 1u);
    EXPECT_EQ(word(frames, frameAt(10, 37, EngineMessage::Bussing, 38)), 2u);
    EXPECT_EQ(word(frames, frameAt(10, 38, EngineMessage::Bussing, 38)), 256u);
}

TEST_F(StripModulesTest, MasterModeChangeReachesTheFirstWrapperOnce)
{
    // The change reaches the master's own dynamics on channel 128 and also the inputs' sends into
    // it, seen on channel 10. Channel 130 gets no mode word, and the same mode sent again produces
    // no frames at all.
    const auto first = channel(88, 0, 0, 201, 2);
    EXPECT_EQ(word(first, frameAt(128, 0, EngineMessage::Dynamics, 20)), 129u);
    EXPECT_FALSE(select(first, frameAt(10, 36, EngineMessage::Bussing, 38)).isEmpty());
    EXPECT_TRUE(select(first, frameAt(130, 0, EngineMessage::Dynamics, 20)).isEmpty());
    EXPECT_TRUE(channel(88, 0, 0, 201, 2).isEmpty());
}

TEST_F(StripModulesTest, MatrixNodesAndTheirLimits)
{
    // For matrix nodes the index is the engine channel itself, 2 and not 4, and the sub is the
    // buss. Off gives 256 and on gives 0.
    EXPECT_EQ(word(send(7, 2, 8, 3, 37, false), frameAt(2, 3, EngineMessage::Matrix, 38)), 256u);
    EXPECT_EQ(word(send(7, 2, 8, 3, 37, true), frameAt(2, 3, EngineMessage::Matrix, 38)), 0u);
    // Index 2 and sub 3 were accepted above, so each of these two messages is refused for one
    // number alone: sub 32 in the first, index 10 in the second.
    EXPECT_TRUE(send(7, 2, 8, 32, 37, false).isEmpty());
    EXPECT_TRUE(send(7, 10, 8, 3, 37, false).isEmpty());
}

TEST_F(StripModulesTest, FaderGainIsClampedAndMuteSentOnlyOnChange)
{
    // -146 dB gives exactly zero, not the tiny 10^-7.3, so the bottom of the fader is true
    // silence. At the top 40 dB is cut to 30 dB, and 10^(30/20) = 10^1.5, about 31.6. Reading one
    // result on channel 10 and the other on 11 shows that both legs follow the fader.
    EXPECT_FLOAT_EQ(single(channel(5, 10, 0, 33, -146.0f), frameAt(10, 0, EngineMessage::Fader, 33)), 0.0f);
    EXPECT_FLOAT_EQ(single(channel(5, 10, 0, 33, 40.0f), frameAt(11, 0, EngineMessage::Fader, 33)),
                    std::pow(10.0f, 1.5f));
    EXPECT_EQ(word(channel(5, 10, 0, 34, true), frameAt(10, 0, EngineMessage::Fader, 34)), 1u);
    // Mute is already on from the line above, so the repeat sends nothing.
    EXPECT_TRUE(channel(5, 10, 0, 34, true).isEmpty());
}

TEST_F(StripModulesTest, AutomixOnAMonoInputPlacesTheCardSlotBetweenTheFaderLegs)
{
    // The signal runs from the fader of leg 10 into the card slot and from there into the fader of
    // leg 11, which puts the two legs in series. The last frame for each input counts, since a
    // route may be written more than once while the patch is built.
    const auto frames = channel(5, 0, 2, 203, 1);
    const auto intoAutomixer = select(frames, frameAt(5, 33, EngineMessage::IOmodule, 0));
    ASSERT_FALSE(intoAutomixer.isEmpty());
    EXPECT_EQ(intoAutomixer.last().payload(), route(10, 0, EngineMessage::Fader, 206));
    const auto fromAutomixer = select(frames, frameAt(11, 0, EngineMessage::Fader, 0));
    ASSERT_FALSE(fromAutomixer.isEmpty());
    EXPECT_EQ(fromAutomixer.last().payload(), route(5, 33, EngineMessage::IOmodule, 206));

    // Leg 10 applies the -10 dB, 10^(-10/20) = 0.316. Leg 11 must stay at unity: it follows leg 10
    // in the same path, and the same gain there would make -20 dB in total.
    const auto gain = channel(5, 10, 0, 33, -10.0f);
    EXPECT_NEAR(single(gain, frameAt(10, 0, EngineMessage::Fader, 33)), 0.316228f, 1e-6);
    EXPECT_FLOAT_EQ(single(gain, frameAt(11, 0, EngineMessage::Fader, 33)), 1.0f);
}

TEST_F(StripModulesTest, RefusedChannelLevelValuesSendNothing)
{
    // Each refused value is judged together with its strip. Value 3 of parameter 200 is refused on
    // input 5 but accepted on index 64 in the last line, and mode 2 of parameter 201 is refused
    // here although the master takes it.
    EXPECT_TRUE(channel(5, 0, 0, 200, 3).isEmpty());
    EXPECT_TRUE(channel(5, 0, 0, 201, 2).isEmpty());
    EXPECT_TRUE(channel(5, 0, 0, 203, 2).isEmpty());
    EXPECT_TRUE(channel(5, 7, 3, 180, true).isEmpty());
    EXPECT_TRUE(channel(89, 0, 0, 201, 1).isEmpty());
    EXPECT_FALSE(channel(64, 0, 0, 200, 3).isEmpty());
}

TEST_F(StripModulesTest, StereoChangeWhileAutomixedTakesTheAutomixerOut)
{
    // Automix has to be in the path before the stereo change, or there would be no route to take
    // out.
    channel(5, 0, 2, 203, 1);
    const auto frames = channel(5, 0, 0, 201, 1);
    const auto disconnect = select(frames, frameAt(5, 33, EngineMessage::IOmodule, 0));
    ASSERT_FALSE(disconnect.isEmpty());
    // The last route written to the card slot is eight zero bytes, where the automix test finds
    // the fader of leg 10.
    EXPECT_EQ(disconnect.last().payload(), QByteArray(8, '\0'));
    // Leg 11 follows the fader again with 0.316. Were it still behind the automixer it would be
    // held at 1.0.
    const auto gain = channel(5, 10, 0, 33, -10.0f);
    EXPECT_NEAR(single(gain, frameAt(11, 0, EngineMessage::Fader, 33)), 0.316228f, 1e-6);
}

// One layout of sources on the solo bus with the gains expected for one of its matrix channels.
struct NoSoloCase
{
    // Parameter and address of each source, sent in this order. The parameter picks the place in
    // the layout.
    QVector<std::pair<quint8, QByteArray>> sources;
    // The matrix channel whose gains are checked; a layout with two sources needs one case for
    // each.
    quint16 channel;
    float left;
    float right;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const NoSoloCase &c, std::ostream *out)
{
    *out << "channel " << c.channel;
}

class NoSoloSourceTest : public StripModulesTest, public testing::WithParamInterface<NoSoloCase>
{
};

// Sends all sources of the case, then reads the matrix gains from the frames of all messages
// together. A later source can change the gain of an earlier one, so the last frame for each side
// is the one that counts.
TEST_P(NoSoloSourceTest, EachInputKeepsItsPlaceInTheLayout)
{
    QVector<EngineMessage> frames;
    for (const auto &[parameter, address] : GetParam().sources)
        frames += send(2, 100, 1, 0, parameter, address);
    const auto gains = select(frames, [&](const EngineMessage &frame) {
        return frame.channel() == GetParam().channel && frame.module() == EngineMessage::Matrix &&
               frame.parameter() == 36;
    });
    ASSERT_FALSE(gains.isEmpty());
    // NAN stays in place if a side gets no frame, and the comparison then fails.
    float left = NAN;
    float right = NAN;
    // Buss 23 is the left side and any other buss counts as the right. Later frames overwrite
    // earlier ones.
    for (const EngineMessage &gain : gains)
        (gain.portBandBuss() == 23 ? left : right) = gain.payloadFloat(0);
    EXPECT_FLOAT_EQ(left, GetParam().left);
    EXPECT_FLOAT_EQ(right, GetParam().right);
}

const QByteArray first = "/io/local/input/1/signal";
const QByteArray second = "/io/local/input/2/signal";

// With both sources present the first goes fully left and the second fully right. Parameter 0
// alone feeds both sides at 0.7079, which is -3 dB, whereas parameter 1 alone keeps to the right
// at 1.0. The source on parameter 225 feeds both sides at 0.3162, or -10 dB.
INSTANTIATE_TEST_SUITE_P(Layouts, NoSoloSourceTest,
                         testing::Values(NoSoloCase{{{0, first}, {1, second}}, 23, 1.0f, 0.0f},
                                         NoSoloCase{{{0, first}, {1, second}}, 25, 0.0f, 1.0f},
                                         NoSoloCase{{{0, first}}, 23, 0.7079f, 0.7079f},
                                         NoSoloCase{{{1, second}}, 25, 0.0f, 1.0f},
                                         NoSoloCase{{{225, first}}, 24, 0.3162f, 0.3162f}));

// The comparison is with the stored address: the first message changes it and sends frames, the
// second finds it already set.
TEST_F(StripModulesTest, SettingTheSameNoSoloSourceTwicePostsNothing)
{
    EXPECT_FALSE(send(2, 100, 1, 0, 0, first).isEmpty());
    EXPECT_TRUE(send(2, 100, 1, 0, 0, first).isEmpty());
}

TEST_F(StripModulesTest, SoloBusInputTrimStaysAtUnity)
{
    // The same parameter sets the gain on an input strip; on the solo bus it is ignored and sends
    // no frames.
    EXPECT_TRUE(send(2, 100, 1, 0, 30, 10.0f).isEmpty());
}

TEST_F(StripModulesTest, ListenModeChangeUnsolosTheBusSends)
{
    // The channel is soloed first, so that the mode change has a solo to undo. The frame checked
    // belongs to the input's leg 10, not to the solo bus that got the message.
    channel(5, 10, 0, 186, true);
    const auto frames = send(2, 100, 1, 0, 81, 1);
    EXPECT_EQ(word(frames, frameAt(10, 0, EngineMessage::Bussing, 38)), 256u + 1u);
}

} // namespace

namespace {

TEST_F(StripModulesTest, BandDynamicsOnAddsItsGainReductionMeterToTheSlotTable)
{
    // A slot frame names its meter by the route in its payload. This one is output 208 of EQ band
    // 1 on leg 10, so counting frames with this payload shows how often the meter was entered.
    const QByteArray bandMeter = route(10, 1, EngineMessage::EQ, 208);
    auto slotsWith = [&](const QVector<EngineMessage> &frames) {
        return select(frames,
                      [&](const EngineMessage &frame) {
                          return frame.module() == EngineMessage::Meters &&
                                 frame.parameter() == EngineMessage::Slot && frame.payload() == bandMeter;
                      })
            .size();
    };
    channel(5, 5, 1, 24, true);
    // The wait keeps the event loop running, so slot frames that come after the message has been
    // answered are there when drain() is called.
    QTest::qWait(150);
    EXPECT_EQ(slotsWith(engine.drain()), 1);
    channel(5, 5, 1, 24, false);
    QTest::qWait(150);
    EXPECT_EQ(slotsWith(engine.drain()), 0);
}

} // namespace

namespace {

TEST(DownmixGainTest, TableCornersAndUnknownModes)
{
    // Each row holds source mode, source leg, destination mode, side and gain. 0.7079 is -3 dB,
    // 0.5012 is -6 dB and 0.3162 is -10 dB. The rows with source mode 4, destination mode 5 and
    // source leg 4 lie outside the table and must give zero.
    const QVector<std::tuple<int, int, int, int, float>> cases = {
        {0, 0, 1, 0, 0.7079f}, {1, 0, 0, 0, 0.5012f}, {2, 1, 1, 0, 0.3162f}, {2, 2, 2, 2, 1.0f},
        {3, 1, 1, 1, 1.0f},    {4, 0, 1, 0, 0.0f},    {1, 0, 5, 0, 0.0f},    {2, 4, 1, 0, 0.0f}};
    for (const auto &[sourceMode, sourceLeg, destinationMode, side, gain] : cases)
        EXPECT_FLOAT_EQ(Orvenna::Engine::downmixGain(sourceMode, sourceLeg, destinationMode, side), gain)
            << sourceMode << sourceLeg << destinationMode << side;
}

TEST(EmptySenderTest, ModulesWithoutASenderWarnAndSendNothing)
{
    // Has to exist before the channel, because the warning is logged during construction.
    EngineTesting::LogCapture log;
    Orvenna::Engine::ConsoleChannel channel(nullptr, 1, 5, 10, 0, nullptr);
    EXPECT_TRUE(log.contains(QtWarningMsg, "NULL MESSAGE SENDER!!!"));
    // These calls have no expectation of their own. They pass if they return without using the
    // null sender.
    channel.processConsoleMessage(ConsoleMessage(1, 5, 10, 0, 33, -10.0f), 0);
    channel.processConsoleMessage(ConsoleMessage(1, 5, 0, 0, 201, 1), 0);
    channel.initialise();
}

} // namespace

namespace {

TEST_F(StripModulesTest, SendGainsFollowTheBusKind)
{
    // On an aux send -150 dB becomes exactly zero on both busses of the mono input.
    const auto aux = channel(5, 8, 0, 36, -150.0f);
    const auto auxGains = select(aux, frameOf(EngineMessage::Bussing, 36));
    ASSERT_EQ(auxGains.size(), 2);
    for (const EngineMessage &gain : auxGains)
        EXPECT_FLOAT_EQ(gain.payloadFloat(0), 0.0f);

    // The master's send ignores the level: the same -150 dB leaves both gains at 1.0.
    channel(88, 0, 0, 201, 1);
    const auto master = select(channel(5, 8, 24, 36, -150.0f), frameOf(EngineMessage::Bussing, 36));
    EXPECT_FLOAT_EQ(single(master, frameAt(10, 36, EngineMessage::Bussing, 36)), 1.0f);
    EXPECT_FLOAT_EQ(single(master, frameAt(10, 37, EngineMessage::Bussing, 36)), 1.0f);
}

TEST_F(StripModulesTest, CentreGainIsOnlyTakenFromInputs)
{
    // Mode 3 comes first because the centre gain goes to buss 38, the master's third, which the
    // stereo mode leaves at the off code.
    channel(88, 0, 0, 201, 3);
    EXPECT_TRUE(channel(64, 9, 0, 227, -10.0f).isEmpty());
    // 10^(-20/20) = 0.1. The message to index 64 above has the same parameter and sends nothing.
    const auto input = channel(5, 9, 0, 227, -20.0f);
    EXPECT_FLOAT_EQ(single(input, frameAt(10, 38, EngineMessage::Bussing, 36)), 0.1f);
}

TEST_F(StripModulesTest, OutputDestinationsTakeTrimAndTap)
{
    const QByteArray destination = "/io/local/output/3/signal";
    // Output 3 of the address shows up as channel 3 of the frame. A new destination starts at
    // unity gain.
    const auto added = channel(5, 11, 0, 160, destination);
    EXPECT_FLOAT_EQ(single(added, frameAt(3, 10, EngineMessage::IOmodule, 1)), 1.0f);
    // -30 dB would be 0.0316; the 0.1 that arrives is -20 dB, the lower limit of this trim.
    EXPECT_FLOAT_EQ(single(channel(5, 11, 0, 60, -30.0f), frameAt(3, 10, EngineMessage::IOmodule, 1)), 0.1f);
    // Changing the tap sends one new route for the destination, now from output 204 of the fader
    // module.
    const auto preFade = channel(5, 11, 0, 163, 1);
    const auto source = select(preFade, frameAt(3, 10, EngineMessage::IOmodule, 0));
    ASSERT_EQ(source.size(), 1);
    EXPECT_EQ(source.at(0).payload(), route(10, 0, EngineMessage::Fader, 204));
    // After parameter 162 with the same address the trim has no destination left, so changing it
    // sends nothing.
    EXPECT_TRUE(channel(5, 11, 0, 162, destination).isEmpty());
    EXPECT_TRUE(channel(5, 11, 0, 60, 0.0f).isEmpty());
}

} // namespace

namespace {

// Expected gains of a stereo input after one message. For each leg its own port comes first and
// the other leg's port second, so leg 1 lists port 1 before port 0; rows are filled by position
// and must keep this order.
struct TrimCase
{
    quint8 parameter;
    QVariant value;
    float leg0Port0;
    float leg0Port1;
    float leg1Port1;
    float leg1Port0;
};

// The cast makes the parameter print as a number, since a quint8 would be streamed as a character.
void PrintTo(const TrimCase &c, std::ostream *out)
{
    *out << "parameter " << int(c.parameter);
}

class StereoTrimMatrixTest : public StripModulesTest, public testing::WithParamInterface<TrimCase>
{
};

TEST_P(StereoTrimMatrixTest, GainsOfTheTwoPortsOnBothLegs)
{
    // In stereo the second leg gets trims of its own; a mono input sends none for channel 11.
    channel(5, 0, 0, 201, 1);
    const auto frames = channel(5, 1, 0, GetParam().parameter, GetParam().value);
    EXPECT_FLOAT_EQ(single(frames, frameAt(10, 0, EngineMessage::Input, 1)), GetParam().leg0Port0);
    EXPECT_FLOAT_EQ(single(frames, frameAt(10, 1, EngineMessage::Input, 1)), GetParam().leg0Port1);
    EXPECT_FLOAT_EQ(single(frames, frameAt(11, 1, EngineMessage::Input, 1)), GetParam().leg1Port1);
    EXPECT_FLOAT_EQ(single(frames, frameAt(11, 0, EngineMessage::Input, 1)), GetParam().leg1Port0);
}

// Parameter 172 at 1.0 gives 2 and -1, at -1.0 it gives 0.5 and 0.5, so the two ports of a leg add
// up to 1 either way. Value 2 of parameter 170 inverts leg 0 only, and 171 at 0.5 halves leg 0
// only. Parameter 174 swaps the ports, and 175 puts both on leg 0 and silences leg 1.
INSTANTIATE_TEST_SUITE_P(
    Modes, StereoTrimMatrixTest,
    testing::Values(TrimCase{30, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}, TrimCase{172, 1.0f, 2.0f, -1.0f, 2.0f, -1.0f},
                    TrimCase{172, -1.0f, 0.5f, 0.5f, 0.5f, 0.5f}, TrimCase{170, 2, -1.0f, 0.0f, 1.0f, 0.0f},
                    TrimCase{171, 0.5f, 0.5f, 0.0f, 1.0f, 0.0f}, TrimCase{174, true, 0.0f, 1.0f, 0.0f, 1.0f},
                    TrimCase{175, true, 1.0f, 1.0f, 0.0f, 0.0f}));

TEST_F(StripModulesTest, PanModesZeroTheirPorts)
{
    channel(5, 9, 0, 182, 0.5f);
    // Mode 1 sends twelve coefficients, all on leg 10. Those on ports 0 to 2 are 0.7, the rest
    // must be zero.
    const auto modeOne = select(channel(5, 9, 0, 184, 1), frameOf(EngineMessage::Bussing, 35));
    ASSERT_EQ(modeOne.size(), 12);
    for (const EngineMessage &coefficient : modeOne) {
        EXPECT_EQ(coefficient.channel(), 10);
        if (coefficient.portBandBuss() >= 3)
            EXPECT_FLOAT_EQ(coefficient.payloadFloat(0), 0.0f) << coefficient.portBandBuss();
        else
            EXPECT_FLOAT_EQ(coefficient.payloadFloat(0), 0.7f);
    }
    // Back in mode 0 the 0.5 sent at the start appears on port 9, so it was kept while mode 1 was
    // active.
    const auto modeZero = select(channel(5, 9, 0, 184, 0), frameOf(EngineMessage::Bussing, 35));
    EXPECT_FLOAT_EQ(single(modeZero, frameAt(10, 12, EngineMessage::Bussing, 35)), 0.0f);
    EXPECT_FLOAT_EQ(single(modeZero, frameAt(10, 9, EngineMessage::Bussing, 35)), 0.5f);
}

TEST_F(StripModulesTest, MultibandListenPutsTheOtherBandsOnMonitorMode2)
{
    // Type and on state are set first; listening to band 1 then puts bands 0 and 2 on mode 2 and
    // leaves band 1 itself at 0.
    channel(5, 6, 0, 11, 4);
    channel(5, 6, 0, 2, true);
    const auto frames = channel(5, 6, 1, 23, true);
    EXPECT_EQ(word(frames, frameAt(10, 0, EngineMessage::Dynamics, 24)), 2u);
    EXPECT_EQ(word(frames, frameAt(10, 1, EngineMessage::Dynamics, 24)), 0u);
    EXPECT_EQ(word(frames, frameAt(10, 2, EngineMessage::Dynamics, 24)), 2u);
}

} // namespace
