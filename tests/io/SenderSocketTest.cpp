/*
 * Drives sender sockets through their setters and through signals from a hardware socket, then
 * checks the stored value, the Qt signals and the messages sent. The fixture builds three kinds of
 * socket over one shared console state and one controller, so whatever any of them sends lands in
 * the same log. Where setup would leave messages behind, a test clears the log before the step it
 * judges. For card sockets, the last entries of the two fixture vectors are a test's handle on the
 * newest record and hardware socket.
 */
#include "io/sockets/SenderSocket.h"
#include "io/cardslots/WrexaSenderSocket.h"
#include "io/sockets/SignalGeneratorSenderSocket.h"

#include "tests/io/SocketTestSupport.h"

#include "assembly/console/InternalSocketInfo.h"
#include "model/io/HardwareSocket.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace IoTest;
using Orvenna::Core::HardwareSocket;
using Orvenna::Core::LocalAudioSocketController;
using OrvennaCore::ISenderSocket;
using OrvennaCore::SenderSocket;
using OrvennaCore::SignalGeneratorSenderSocket;
using OrvennaCore::WrexaSenderSocket;

class SenderSocketTest : public testing::Test
{
protected:
    // No record and no hardware are attached here; a test that needs either must set it itself.
    std::shared_ptr<SenderSocket> localSocket(int socketType)
    {
        return std::make_shared<SenderSocket>(&state, controller, QStringLiteral("/io/local/input/5/signal"),
                                              5, socketType, 6, nullptr, 0, 3);
    }
    // A card-slot socket whose record names the device; live when it has a hardware socket.
    std::shared_ptr<WrexaSenderSocket> cardSocket(int socketType, int deviceType, bool live = true)
    {
        // The constructor gets socket type 0; the type under test arrives with the record attached
        // below.
        auto socket = std::make_shared<WrexaSenderSocket>(
            &state, controller, QStringLiteral("/io/wrexa/1/3/signal"), 3, 0, 4, nullptr, 0, false, 3);
        auto row = std::make_shared<SocketInfoRow>(40, socketType, deviceType);
        rows.push_back(row);
        socket->setSocketInfo(row);
        if (live) {
            // The fixture has to own the hardware socket, because the sender does not keep it
            // alive: once the last owner lets go, hardwarePresent() turns false.
            hardware.push_back(std::make_shared<HardwareSocket>(3, 4, 0, socketType));
            socket->setHardwareSocket(hardware.back());
        }
        return socket;
    }
    std::shared_ptr<SignalGeneratorSenderSocket> generator(int signalType)
    {
        return std::make_shared<SignalGeneratorSenderSocket>(&state, controller, signalType,
                                                             QStringLiteral("/io/oscillator/input/0/signal"),
                                                             &generatorInfo, nullptr);
    }

    FlagConsoleState state;
    std::shared_ptr<LocalAudioSocketController> controller = std::make_shared<LocalAudioSocketController>();
    // Must stay below the controller: members are initialised in declaration order, and the log
    // takes the raw pointer.
    MessageLog log{controller.get()};
    // Generators get this by address, so it must outlive them; sockets local to a test body are
    // gone before the fixture is destroyed.
    OrvennaCore::InternalSocketInfo generatorInfo{4, QStringLiteral("Generator"), 5, nullptr};
    std::vector<std::shared_ptr<SocketInfoRow>> rows;
    std::vector<std::shared_ptr<HardwareSocket>> hardware;
};

TEST_F(SenderSocketTest, GainIsClampedToSixtyAndToTheSocketsFloor)
{
    auto local = localSocket(2);
    local->setGain(100.0f);
    EXPECT_FLOAT_EQ(local->gain(), 60.0f);

    struct Case
    {
        const char *name;
        std::shared_ptr<ISenderSocket> socket;
        float floor;
    };
    // The floor follows the socket type and, on cards, the device as well: type 12 stops at 10
    // with device 14 but at 5 with device 30. The -100 below undercuts all three floors, so each
    // gain read back is the floor itself.
    const Case cases[] = {{"card mic/line on a Lumbra rack (pad)", cardSocket(12, 14), 10.0f},
                          {"local analogue input", localSocket(2), -20.0f},
                          {"card mic/line on a Yarnic wall rack", cardSocket(12, 30), 5.0f}};
    for (const auto &c : cases) {
        c.socket->setGain(-100.0f);
        EXPECT_FLOAT_EQ(c.socket->gain(), c.floor) << c.name;
    }
}

TEST_F(SenderSocketTest, TrimIsOnlyOfferedByTheGenerator)
{
    auto tone = generator(2);
    tone->setTrim(3.0f);
    EXPECT_FLOAT_EQ(tone->trim(), 0.0f);
    tone->setTrim(-80.0f);
    EXPECT_FLOAT_EQ(tone->trim(), -60.0f);

    auto local = localSocket(2);
    QSignalSpy trims(local.get(), &ISenderSocket::trimChanged);
    local->setTrim(3.0f);
    // Asked for 3, the local socket ends at -18 and still emits that value, so a control already
    // showing 3 is put right.
    EXPECT_FLOAT_EQ(local->trim(), -18.0f);
    ASSERT_EQ(trims.count(), 1);
    EXPECT_FLOAT_EQ(trims.at(0).at(0).toFloat(), -18.0f);
}

TEST_F(SenderSocketTest, AGainWithinAThousandthIsNoChangeUnlessTheDefaultsAreApplied)
{
    auto local = localSocket(2);
    local->setGain(12.0f);
    log.messages.clear();
    QSignalSpy deltas(local.get(), &ISenderSocket::gainChangeDelta);
    QSignalSpy gains(local.get(), &ISenderSocket::gainChanged);
    // 0.0004 away from 12 is inside the 0.001 tolerance, so the call has no visible effect.
    local->setGain(12.0004f);
    EXPECT_EQ(deltas.count() + gains.count(), 0);
    EXPECT_TRUE(log.messages.empty());

    state.applyingInitialDefaults = true;
    local->setGain(12.0004f);
    ASSERT_EQ(deltas.count(), 1);
    // The delta also proves that the ignored call left 12 stored; had it stored 12.0004, this
    // would be 0. Floats near 12 are about 1e-6 apart, hence the tolerance.
    EXPECT_NEAR(deltas.at(0).at(0).toFloat(), 0.0004f, 1e-6f);
    EXPECT_EQ(gains.count(), 1);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].parameter(), 134);
}

TEST_F(SenderSocketTest, AReadOnlyCardSocketRefusesUserChangesOutsideASessionLoad)
{
    auto socket = cardSocket(12, 14);
    // The starting gain has to go in before controlMode becomes 1, since from then on it would be
    // refused too.
    socket->setGain(15.0f);
    rows.back()->controlMode = 1;
    log.messages.clear();
    QSignalSpy gains(socket.get(), &ISenderSocket::gainChanged);

    socket->setGain(20.0f);
    EXPECT_FLOAT_EQ(socket->gain(), 15.0f);
    // A refusal is not silent: the old value is emitted once so that listeners fall back to 15.
    ASSERT_EQ(gains.count(), 1);
    EXPECT_FLOAT_EQ(gains.at(0).at(0).toFloat(), 15.0f);

    state.setSessionLoading(true);
    socket->setGain(20.0f);
    EXPECT_FLOAT_EQ(socket->gain(), 20.0f);
    // The log was cleared before the refused call, so this covers both attempts: neither the
    // refusal nor the change made during loading sends anything.
    EXPECT_TRUE(log.messages.empty());
}

TEST_F(SenderSocketTest, ACardSocketSendsOnlyOnceItsHardwareSocketIsLinked)
{
    auto socket = cardSocket(12, 14, false);
    socket->setGain(20.0f);
    socket->setPhantomPower(true);
    socket->setPadEnabled(true);
    EXPECT_FLOAT_EQ(socket->gain(), 20.0f);
    EXPECT_TRUE(log.messages.empty());

    auto live = std::make_shared<HardwareSocket>(3, 4, 0, 12);
    // Linking is what sends the values stored so far, phantom power before gain.
    socket->setHardwareSocket(live);
    EXPECT_TRUE(socket->hardwarePresent());
    QStringList sent;
    for (const auto &message : log.messages)
        sent << QStringLiteral("%1=%2").arg(message.parameter()).arg(message.value().toString());
    // Phantom power and gain reach the engine; the local controller sends no pad.
    EXPECT_EQ(sent, QStringList({"131=true", "134=20"}));

    emit live->socketGainChanged(30.0f);
    EXPECT_FLOAT_EQ(socket->gain(), 30.0f);
    EXPECT_EQ(log.messages.size(), 2u) << "a value reported by the card is not sent back";
    // The socket was built with live set to false, so the fixture holds no second owner and this
    // reset destroys the hardware.
    live.reset();
    EXPECT_FALSE(socket->hardwarePresent());
}

TEST_F(SenderSocketTest, AHosvarMicLineSocketTakesTheCardsPadReportAsItsMicSwitch)
{
    auto socket = cardSocket(12, 19);
    emit hardware.back()->socketInputPadChanged(true);
    EXPECT_TRUE(socket->socketSwitchedToMic());
    EXPECT_FALSE(socket->padEnabled());
}

TEST_F(SenderSocketTest, GeneratorNamesDefaultsAndFrequency)
{
    EXPECT_EQ(generator(4)->name(), QStringLiteral("Tone 1kHz"));
    // Signal type 11 shows the same text as the name in generatorInfo, while type 4 has one of its
    // own.
    EXPECT_EQ(generator(11)->name(), QStringLiteral("Generator"));

    auto adjustable = generator(6);
    state.applySessionDefaults();
    EXPECT_EQ(adjustable->frequency(), 63);
    EXPECT_FLOAT_EQ(adjustable->trim(), -18.0f);
    // Frequencies are held to 20..20000: 10 becomes 20 and 30000 becomes 20000.
    adjustable->setFrequency(10);
    EXPECT_EQ(adjustable->frequency(), 20);
    adjustable->setFrequency(30000);
    EXPECT_EQ(adjustable->frequency(), 20000);

    auto fixedTone = generator(2);
    QSignalSpy frequencies(fixedTone.get(), &ISenderSocket::frequencyChanged);
    // Signal type 2 does not take the frequency; it stays at 20 and says so once.
    fixedTone->setFrequency(440);
    EXPECT_EQ(fixedTone->frequency(), 20);
    ASSERT_EQ(frequencies.count(), 1);
    EXPECT_EQ(frequencies.at(0).at(0).toInt(), 20);
}

TEST_F(SenderSocketTest, ANaNIsDroppedWithoutAnySignalOrMessage)
{
    auto local = localSocket(2);
    QSignalSpy gains(local.get(), &ISenderSocket::gainChanged);
    // Ordered comparisons with NaN are false, so limits written as plain comparisons would not
    // stop it.
    local->setGain(std::numeric_limits<float>::quiet_NaN());
    auto tone = generator(6);
    tone->setTrim(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(gains.count(), 0);
    EXPECT_TRUE(log.messages.empty());
    EXPECT_FALSE(std::isnan(local->gain()));
}

TEST_F(SenderSocketTest, AttachingTheSameRecordAgainReannouncesTheOfferedValues)
{
    auto local = localSocket(0);
    auto row = std::make_shared<SocketInfoRow>(9, 2, 1, 1);
    local->setSocketInfo(row);
    local->setGain(7.0f);
    log.messages.clear();
    local->setSocketInfo(std::make_shared<SocketInfoRow>(10, 2, 1, 1));
    EXPECT_TRUE(log.messages.empty()) << "a different record announces nothing";
    // Coming back from record 10 is a change of record and announces nothing; only the repeat
    // does. If both calls announced, the log would hold four messages, not two.
    local->setSocketInfo(row);
    local->setSocketInfo(row);
    EXPECT_EQ(log.messages.size(), 2u) << "phantom power and gain again";
}

} // namespace
