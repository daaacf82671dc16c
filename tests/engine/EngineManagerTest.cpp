/*
 * Tests the engine manager in both directions. Console messages and settings go in and are checked
 * as engine frames, while hand-built replies are fed to receiveEngineMessage and checked through
 * signals or the data handed to the card slots. Most tests use a warm or default start on the
 * small console; the boot and layout tests build their own engine side because its construction is
 * what they examine. Much of the rest concerns input that must be refused, shortened or only
 * logged.
 */
#include "tests/engine/EngineSide.h"
#include "tests/engine/LogCapture.h"

#include "assembly/console/ConsoleSettings.h"
#include "engine/messages/ConsoleMessage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using EMS::ConsoleMessage;
using EMS::EngineMessage;
using EngineTesting::EngineSide;
using EngineTesting::frameAt;
using EngineTesting::frameOf;
using EngineTesting::LogCapture;
using EngineTesting::select;

namespace {

// The gain is in decibels. Which engine channels the resulting frames address shows where a
// console channel is placed.
ConsoleMessage faderGain(quint16 number, float gain)
{
    return ConsoleMessage(1, number, 10, 0, 33, gain);
}

// Builds what the engine would send back: a System frame on channel 0, with the port telling what
// the reply is about.
EngineMessage reply(quint8 command, quint16 port, const QByteArray &payload)
{
    EngineMessage message(0, port, EngineMessage::System, command, true);
    message.setPayload(payload);
    return message;
}

// Each date is three bytes whose hexadecimal digits read as decimal, so 0x31, 0x12, 0x19 is 31
// December 2019. The same date is written at offsets 5 and 9, and left out where it does not fit:
// 8 bytes hold only the first, 6 bytes neither.
QByteArray statusBlock(quint8 day, quint8 month, quint8 year, int size = 12)
{
    QByteArray payload(size, '\0');
    for (int offset : {5, 9}) {
        if (offset + 2 < size) {
            payload[offset] = char(day);
            payload[offset + 1] = char(month);
            payload[offset + 2] = char(year);
        }
    }
    return payload;
}

// Lets an EngineMessage encode the count, so its byte order is that of real frames. The count is
// separate from the bytes so that a test can make them disagree.
QByteArray serialData(quint32 count, const QByteArray &bytes)
{
    EngineMessage carrier(0, 0, 0, 0, true);
    carrier.setPayload(count);
    return carrier.payload() + bytes;
}

class EngineManagerTest : public testing::Test
{
protected:
    EngineTesting::SmallConsoleSettings settings;
    EngineSide engine{settings};
};

struct LayoutCase
{
    // Chooses between the small test settings and the full ConsoleSettings.
    bool small;
    QVector<quint16> masterLegs;
    quint16 firstMatrixOutput;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const LayoutCase &c, std::ostream *out)
{
    *out << (c.small ? "small" : "large") << " console";
}

class EngineManagerLayoutTest : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(EngineManagerLayoutTest, MasterLegsAndMatrixOutputsFollowTheInputAndBusCounts)
{
    EngineTesting::SmallConsoleSettings small;
    Orvenna::Core::ConsoleSettings large(nullptr);
    // The two settings are of different types, so one branch is cast to the shared interface. The
    // result stays a reference to the chosen object.
    const Orvenna::Engine::IEngineSettings &settings =
        GetParam().small ? static_cast<const Orvenna::Engine::IEngineSettings &>(small) : large;
    EngineSide engine(settings);

    const auto masterFrames = select(engine.send(faderGain(88, 0.0f)), frameOf(EngineMessage::Fader, 33));
    QVector<quint16> channels;
    for (const EngineMessage &frame : masterFrames)
        channels.append(frame.channel());
    // Sorted because only the set of channels matters here, not the order in which they are sent.
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(channels, GetParam().masterLegs);

    const auto matrixFrames = select(engine.send(faderGain(89, 0.0f)), frameOf(EngineMessage::Fader, 33));
    ASSERT_EQ(matrixFrames.size(), 2);
    EXPECT_EQ(matrixFrames.at(0).channel(), GetParam().firstMatrixOutput);
    EXPECT_EQ(matrixFrames.at(1).channel(), GetParam().firstMatrixOutput + 1);
}

// The matrix outputs start directly after the four master legs: 128 to 131 and then 132, or 168 to
// 171 and then 172.
INSTANTIATE_TEST_SUITE_P(ConsoleModels, EngineManagerLayoutTest,
                         testing::Values(LayoutCase{true, {128, 129, 130, 131}, 132},
                                         LayoutCase{false, {168, 169, 170, 171}, 172}));

// Looks at the input selector route of one engine channel. Byte 3 of the route names the module
// the signal comes from, so the payload must have at least four bytes.
bool feedsFromBusResult(const QVector<EngineMessage> &frames, quint16 engineChannel)
{
    for (const EngineMessage &frame : select(frames, frameAt(engineChannel, 0, EngineMessage::Input, 0)))
        if (quint8(frame.payload().at(3)) == EngineMessage::BussResult)
            return true;
    return false;
}

TEST(EngineManagerBootTest, ColdBootResetsTheInputsAndInitialisesEveryChannel)
{
    // Capturing starts before the engine side exists, so that nothing logged during the boot is
    // missed.
    LogCapture log;
    EngineTesting::SmallConsoleSettings settings;
    // The second argument selects the boot: false is cold, true is warm.
    EngineSide engine(settings, false);
    const auto frames = engine.drain();

    EXPECT_TRUE(log.contains(QtDebugMsg, "EMS: Cold boot. Initialising all channels"));
    const auto ioReset = select(frames, frameAt(0, 0, EngineMessage::IOmodule, 245));
    ASSERT_EQ(ioReset.size(), 1);
    EXPECT_EQ(ioReset.at(0).payloadWord(0), 1u);
    const auto systemReset = select(frames, frameAt(0, 0, EngineMessage::System, 37));
    ASSERT_EQ(systemReset.size(), 1);
    EXPECT_EQ(systemReset.at(0).payloadWord(0), 0u);
    EXPECT_TRUE(feedsFromBusResult(frames, 96));
}

TEST(EngineManagerBootTest, WarmBootInitialisesOnlyTheSoloBuses)
{
    LogCapture log;
    EngineTesting::SmallConsoleSettings settings;
    EngineSide engine(settings, true);
    const auto frames = engine.drain();

    EXPECT_TRUE(log.contains(QtDebugMsg, "EMS: Warm boot. Not initialising channels"));
    EXPECT_TRUE(select(frames, frameAt(0, 0, EngineMessage::IOmodule, 245)).isEmpty());
    // Channel 96 is connected by a cold boot, so it shows that a warm boot left the channels
    // alone. Channel 200 is connected even then.
    EXPECT_FALSE(feedsFromBusResult(frames, 96));
    EXPECT_TRUE(feedsFromBusResult(frames, 200));
}

TEST_F(EngineManagerTest, StatusBlockSetsEachCodeDateOnceAndAlwaysAnnouncesThem)
{
    QSignalSpy dates(engine.manager.get(), &EMS::IEngineManager::codeDatesAvailable);
    engine.manager->requestCodeDates();
    EXPECT_EQ(select(engine.drain(), frameOf(EngineMessage::System, EngineMessage::StatusBlock)).size(), 1);

    engine.manager->receiveEngineMessage(reply(EngineMessage::StatusBlock, 0, statusBlock(0x31, 0x12, 0x19)));
    // This reply carries another date, which must not replace the first. The signal is still sent,
    // with the old values.
    engine.manager->receiveEngineMessage(reply(EngineMessage::StatusBlock, 0, statusBlock(0x01, 0x02, 0x21)));

    ASSERT_EQ(dates.size(), 2);
    for (const auto &arguments : dates) {
        EXPECT_EQ(arguments.at(0).toDate(), QDate(2019, 12, 31));
        EXPECT_EQ(arguments.at(1).toDate(), QDate(2019, 12, 31));
    }
    engine.manager->requestCodeDates();
    // Once both dates are known, asking again sends no request.
    EXPECT_TRUE(select(engine.drain(), frameOf(EngineMessage::System, EngineMessage::StatusBlock)).isEmpty());
}

TEST_F(EngineManagerTest, StatusBlockReadsOnlyTheDatesWhoseBytesArePresent)
{
    QSignalSpy dates(engine.manager.get(), &EMS::IEngineManager::codeDatesAvailable);
    // Six bytes end inside the first date, so neither date may be read.
    engine.manager->receiveEngineMessage(
        reply(EngineMessage::StatusBlock, 0, statusBlock(0x31, 0x12, 0x19, 6)));
    engine.manager->receiveEngineMessage(
        reply(EngineMessage::StatusBlock, 0, statusBlock(0x31, 0x12, 0x19, 8)));

    ASSERT_EQ(dates.size(), 2);
    EXPECT_FALSE(dates.at(0).at(0).toDate().isValid());
    EXPECT_EQ(dates.at(1).at(0).toDate(), QDate(2019, 12, 31));
    EXPECT_FALSE(dates.at(1).at(1).toDate().isValid());
    engine.manager->requestCodeDates();
    // One date is still missing, so the request goes out again.
    EXPECT_EQ(select(engine.drain(), frameOf(EngineMessage::System, EngineMessage::StatusBlock)).size(), 1);
}

TEST_F(EngineManagerTest, SampleRateRepliesAnnounceOnlyChangesOfKnownPorts)
{
    QSignalSpy rates(engine.manager.get(), &EMS::IEngineManager::sampleRateChanged);
    auto rateReply = [](quint16 port, float rate) {
        EngineMessage message(0, port, EngineMessage::System, EngineMessage::SampleRate, true);
        message.setPayload(rate);
        return message;
    };
    engine.manager->receiveEngineMessage(rateReply(0, 48000.0f));
    engine.manager->receiveEngineMessage(rateReply(0, 48000.0f));
    // Port 5 is not a known port, so its rate is dropped.
    engine.manager->receiveEngineMessage(rateReply(5, 44100.0f));
    // NaN never equals itself, so the repeated value counts as a change and both replies are
    // announced. With the first reply for port 0, that makes three.
    engine.manager->receiveEngineMessage(rateReply(32, NAN));
    engine.manager->receiveEngineMessage(rateReply(32, NAN));

    ASSERT_EQ(rates.size(), 3);
    EXPECT_EQ(rates.at(0).at(0).value<ConsoleMessage::AudioPort>(), ConsoleMessage::MasterPort);
    EXPECT_FLOAT_EQ(rates.at(0).at(1).toFloat(), 48000.0f);
    EXPECT_EQ(rates.at(2).at(0).value<ConsoleMessage::AudioPort>(), ConsoleMessage::Wrexa1Port);
}

TEST_F(EngineManagerTest, SampleRatesArePolledAsRequestsForEveryPort)
{
    engine.manager->requestSampleRates();
    const auto requests = select(engine.drain(), frameOf(EngineMessage::System, EngineMessage::SampleRate));
    QVector<quint16> ports;
    for (const EngineMessage &request : requests) {
        // Request marks the frame as a question to the engine, not as a rate to be set.
        EXPECT_EQ(request.messageType(), EngineMessage::Request);
        ports.append(request.portBandBuss());
    }
    EXPECT_EQ(ports, (QVector<quint16>{0, 1, 2, 20, 21, 32, 33}));
}

struct SerialCase
{
    // The count claimed at the start of the payload, which may be more or less than the bytes that
    // follow.
    quint32 announced;
    QByteArray carried;
    QByteArray delivered;
    bool warns;
};

void PrintTo(const SerialCase &c, std::ostream *out)
{
    *out << "announced " << c.announced;
}

// Takes the parameter interface alone, since EngineManagerTest already derives from testing::Test
// and TestWithParam would bring in a second copy.
class SerialDataTest : public EngineManagerTest, public testing::WithParamInterface<SerialCase>
{
};

TEST_P(SerialDataTest, PassesOnlyTheBytesPresent)
{
    LogCapture log;
    engine.manager->receiveEngineMessage(
        reply(EngineMessage::SerialData, 0x0101, serialData(GetParam().announced, GetParam().carried)));

    ASSERT_EQ(engine.cardSlots->receivedData.size(), 1);
    // Port 0x0101 must arrive as 1, not as 257.
    EXPECT_EQ(engine.cardSlots->receivedData.at(0).first, 1);
    EXPECT_EQ(engine.cardSlots->receivedData.at(0).second, GetParam().delivered);
    EXPECT_EQ(!log.lines(QtWarningMsg).isEmpty(), GetParam().warns);
}

// The smaller of count and bytes present wins, and only a count that is too large warns.
// 0xFFFFFFFF would be -1 as a signed 32-bit number, so it also checks that the comparison does not
// go wrong there.
INSTANTIATE_TEST_SUITE_P(ByteCounts, SerialDataTest,
                         testing::Values(SerialCase{3, "abc", "abc", false},
                                         SerialCase{2, "abcde", "ab", false},
                                         SerialCase{10, "abc", "abc", true},
                                         SerialCase{0xFFFFFFFF, "abc", "abc", true}));

TEST_F(EngineManagerTest, SerialDataWithoutAByteCountIsIgnored)
{
    // Two bytes cannot hold the four-byte count, so nothing is passed on.
    engine.manager->receiveEngineMessage(reply(EngineMessage::SerialData, 0, QByteArray("ab")));
    EXPECT_TRUE(engine.cardSlots->receivedData.isEmpty());
}

TEST_F(EngineManagerTest, RoutingSourceAddressBecomesTheInputSelectorRoute)
{
    const auto frames = engine.send(ConsoleMessage(1, 7, 1, 0, 0, QByteArray("/io/local/input/5/signal")));

    // Console channel 7 has engine channels 14 and 15. The single input feeds the left one, and
    // the right one gets eight zero bytes, the same payload that clears a source.
    const auto leg0 = select(frames, frameAt(14, 0, EngineMessage::Input, 0));
    ASSERT_EQ(leg0.size(), 1);
    EXPECT_EQ(leg0.at(0).payload(), QByteArray::fromHex("0000ce090a000500"));
    const auto leg1 = select(frames, frameAt(15, 0, EngineMessage::Input, 0));
    ASSERT_EQ(leg1.size(), 1);
    EXPECT_EQ(leg1.at(0).payload(), QByteArray(8, '\0'));
}

TEST_F(EngineManagerTest, SenderAndClearMessagesOfSocketsWriteNothing)
{
    EXPECT_TRUE(
        engine.send(ConsoleMessage(9, 5, 10, 0, 160, QByteArray("/channel/3/input/0/source"))).isEmpty());
    for (quint32 ioType : {2u, 9u, 10u, 20u, 32u})
        EXPECT_TRUE(engine.send(ConsoleMessage(9, 5, ioType, 0, 162, QByteArray("/io/local/input/5/signal")))
                        .isEmpty());
}

// A route that cannot be decoded does not leave the previous source connected: the warning comes
// together with an empty route.
TEST_F(EngineManagerTest, UndecodableRouteIsReportedAndClearsTheSource)
{
    LogCapture log;
    const auto frames = engine.send(ConsoleMessage(1, 7, 1, 0, 0, QByteArray("/channel/5/eq/band/7/gain")));

    EXPECT_TRUE(log.contains(QtWarningMsg, "Invalid copnsole route found!"));
    const auto leg0 = select(frames, frameAt(14, 0, EngineMessage::Input, 0));
    ASSERT_EQ(leg0.size(), 1);
    EXPECT_EQ(leg0.at(0).payload(), QByteArray(8, '\0'));
}

struct IoCase
{
    quint32 ioType;
    quint8 parameter;
    QVariant value;
    // The port expected in the frame, which is not always the I/O type: parameter 147 of type 10
    // goes out on port 2.
    quint16 port;
    quint8 engineParameter;
    float payload;
};

void PrintTo(const IoCase &c, std::ostream *out)
{
    *out << "I/O type " << c.ioType << ", parameter " << int(c.parameter);
}

class IoRuleTest : public EngineManagerTest, public testing::WithParamInterface<IoCase>
{
};

TEST_P(IoRuleTest, SendsOneIoModuleFrame)
{
    const auto frames =
        engine.send(ConsoleMessage(9, 3, GetParam().ioType, 0, GetParam().parameter, GetParam().value));
    // Counts every frame, not just those of the I/O module, so an extra frame of any kind fails
    // the case.
    ASSERT_EQ(frames.size(), 1);
    const EngineMessage &frame = frames.at(0);
    EXPECT_EQ(frame.module(), EngineMessage::IOmodule);
    EXPECT_EQ(frame.channel(), 3);
    EXPECT_EQ(frame.portBandBuss(), GetParam().port);
    EXPECT_EQ(frame.parameter(), GetParam().engineParameter);
    EXPECT_NEAR(frame.payloadFloat(0), GetParam().payload, 1e-6);
}

// Parameters 30 and 60 turn decibels into a factor: 0 gives 1 and -20 gives 0.1. For type 20, a
// value of 40 comes out as 10^1.5, about 31.6 or 30 dB, and not as 100. Parameters such as 54 and
// 134 pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    IoRules, IoRuleTest,
    testing::Values(IoCase{10, 221, 1.0f, 0, 245, 1.0f}, IoCase{10, 30, 0.0f, 10, 1, 1.0f},
                    IoCase{10, 30, -150.0f, 10, 1, 0.0f}, IoCase{10, 134, 20.0f, 10, 134, 20.0f},
                    IoCase{2, 132, 1.0f, 2, 132, 1.0f}, IoCase{10, 147, 2.0f, 2, 147, 2.0f},
                    IoCase{9, 60, -20.0f, 9, 60, 0.1f}, IoCase{20, 60, 40.0f, 20, 60, std::pow(10.0f, 1.5f)},
                    IoCase{9, 54, 1000.0f, 9, 54, 1000.0f}));

TEST_F(EngineManagerTest, CardSlotIoMessagesOnlyWarn)
{
    LogCapture log;
    EXPECT_TRUE(engine.send(ConsoleMessage(9, 3, 32, 0, 134, 1.0f)).isEmpty());
    EXPECT_TRUE(engine.send(ConsoleMessage(9, 3, 33, 0, 134, 1.0f)).isEmpty());
    // Compares the complete list, so a further warning or another order fails as well.
    EXPECT_EQ(log.lines(QtWarningMsg),
              (QStringList{"Enginemanager should no longer receive Wrexa messages for Wrexa 1",
                           "Enginemanager should no longer receive Wrexa messages for Wrexa 2"}));
}

TEST_F(EngineManagerTest, EffectSlotBeyondTheRackOnlyWarns)
{
    LogCapture log;
    EXPECT_TRUE(engine.send(ConsoleMessage(5, 8, 0, 0, 200, 65)).isEmpty());
    EXPECT_TRUE(
        log.contains(QtWarningMsg, "Unable to handle effect message. The slot number 8 is too large."));
}

TEST_F(EngineManagerTest, MonitorMessagesOnlyLog)
{
    LogCapture log;
    const ConsoleMessage monitor(8, 1, 0, 0, 5, 1.0f);
    EXPECT_TRUE(engine.send(monitor).isEmpty());
    EXPECT_TRUE(log.contains(QtDebugMsg, "monitor processing NYA " + monitor.toString()));
}

TEST_F(EngineManagerTest, MeterAddressesAndUnknownChannelsAreDropped)
{
    EXPECT_TRUE(engine.send(ConsoleMessage(1, 5, 1, 0, 240, 0.0f)).isEmpty());
    // On the small console, number 60 belongs to no engine channel.
    EXPECT_TRUE(engine.send(faderGain(60, 0.0f)).isEmpty());
}

TEST_F(EngineManagerTest, MeterSettingsBecomeMetersFrames)
{
    engine.drain();
    const QVector<std::pair<EMS::MeterMessageType, quint8>> cases = {
        {EMS::MeterUpdateRate, 16}, {EMS::MeterAttack, 3}, {EMS::MeterRelease, 4}, {EMS::MeterPeakHold, 5}};
    for (const auto &[type, parameter] : cases)
        engine.manager->processMeterMessage(type, 0.25f);
    // The timeout for overs has no frame of its own, so five settings give four frames.
    engine.manager->processMeterMessage(EMS::MeterOversTimeout, 0.25f);
    const auto frames = engine.drain();
    ASSERT_EQ(frames.size(), 4);
    for (const EngineMessage &frame : frames) {
        EXPECT_EQ(frame.module(), EngineMessage::Meters);
        EXPECT_FLOAT_EQ(frame.payloadFloat(0), 0.25f);
    }
}

TEST_F(EngineManagerTest, SyncSourceOptionsBecomeEnginePayloads)
{
    engine.drain();
    // Options 3 and 4, the card slots, become 32 and 33. The unknown option 9 falls back to 0, the
    // same payload as option 0.
    const QVector<std::pair<int, quint32>> cases = {{0, 0}, {1, 1}, {2, 2}, {3, 32}, {4, 33}, {9, 0}};
    for (const auto &[option, payload] : cases) {
        engine.manager->setSyncSource(option);
        const auto frames = engine.drain();
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames.at(0).parameter(), EngineMessage::SetSyncSource);
        EXPECT_EQ(frames.at(0).payloadWord(0), payload);
    }
}

} // namespace

namespace {

TEST_F(EngineManagerTest, InvalidConsoleMessagesStillFlow)
{
    // Differs from a normal fader message by the 1 in the fourth place, which makes isValid return
    // false.
    const ConsoleMessage invalid(1, 5, 10, 1, 33, -10.0f);
    ASSERT_FALSE(invalid.isValid());
    // The manager does not filter by validity, so both fader frames still come out.
    EXPECT_EQ(select(engine.send(invalid), frameOf(EngineMessage::Fader, 33)).size(), 2);
}

} // namespace
