/*
 * Tests matrix sends, the matrix input that groups them and the bus member that shows a send, all
 * on one ConsoleState and one matrix bus. The bus reads its channel's number and name through a
 * small link class defined here, so a send's answers run from send to bus to link. Several tests
 * count signals with spies, to show that a setter storing nothing new stays silent. The last one
 * writes from a pool thread while the test thread reads.
 */
#include "tests/support/RealSockets.h"

#include "model/ConsoleState.h"
#include "model/blocks/MatrixBusSend.h"
#include "model/blocks/MatrixInput.h"
#include "model/channels/Bus.h"
#include "model/channels/IBusChannelLink.h"
#include "model/channels/MatrixBusMember.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <atomic>
#include <limits>
#include <memory>
#include <mutex>

namespace {

using namespace OrvennaCore;

// NaN fails every ordered comparison, so a plain range check can let it through; the Limits suite
// expects it to end at -90.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The matrix channel behind a matrix bus, as far as the bus reads it.
class MatrixChannelLink : public IBusChannelLink
{
public:
    quint16 linkedChannelNumber() const override { return 3; }
    QString linkedChannelName() const override
    {
        // The name is copied under the lock and returned by value, so a caller never holds a
        // reference to the guarded string.
        std::lock_guard<std::mutex> lock(mutex);
        return name;
    }
    BusMode linkedBusMode() const override { return MatrixBusMode; }
    void setLinkedBusMode(BusMode) override {}
    Orvenna::Core::ChannelMode linkedStereoMode() const override { return Orvenna::Core::Mono; }
    void setLinkedSoloed(bool) override {}
    // The mode of this link is fixed, so there is no change to connect to; a default Connection is
    // simply an invalid one.
    QMetaObject::Connection connectBusModeChanged(QObject *, std::function<void(BusMode)>) override
    {
        return {};
    }

    mutable std::mutex mutex;
    QString name = QStringLiteral("Matrix 3");
};

class MatrixInputTest : public ::testing::Test
{
protected:
    MatrixInputTest()
    {
        // Uses up the first session defaults, which announce values even where a later pass stays
        // silent, before a test makes its sends.
        state.applySessionDefaults();
        bus.setBusChannel(&link);
    }

    // Members are destroyed in reverse order: the bus goes before the link whose address it was
    // given.
    ConsoleState state{nullptr};
    MatrixChannelLink link;
    Bus bus{2, MatrixBusKind};
};

TEST_F(MatrixInputTest, NewSendIsOffAtTheLowestLevelAndForwardsItsBus)
{
    MatrixBusSend send(&state, 1, &bus);
    EXPECT_FALSE(send.enabled());
    EXPECT_EQ(send.gain(), -90.0f);
    EXPECT_EQ(send.dataScope(), PerSnapshot);
    // The numbers come from three places: 1 from the constructor, 2 from the bus, and 3, like the
    // name, from the link behind it.
    EXPECT_EQ(send.matrixInputNumber(), 1);
    EXPECT_EQ(send.busNumber(), 2);
    EXPECT_EQ(send.busChannelNumber(), 3);
    EXPECT_EQ(send.busName(), QStringLiteral("Matrix 3"));

    // A send may have no bus; its bus numbers are then 0 and the name is empty.
    MatrixBusSend unbound(&state, 4, nullptr);
    EXPECT_EQ(unbound.busNumber(), 0);
    EXPECT_EQ(unbound.busChannelNumber(), 0);
    EXPECT_TRUE(unbound.busName().isEmpty());
}

struct GainCase
{
    float in;
    float stored;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const GainCase &c, std::ostream *out)
{
    *out << c.in;
}

class MatrixSendGainClamp : public MatrixInputTest, public ::testing::WithParamInterface<GainCase>
{
};

TEST_P(MatrixSendGainClamp, StoresAndSignalsTheClampedGain)
{
    MatrixBusSend send(&state, 1, &bus);
    // Moves the gain off its initial -90. Without this, the cases that clamp to -90 would change
    // nothing and the spy would count no signal.
    send.setGain(0.0f);
    QSignalSpy spy(&send, &IMatrixBusSend::gainChanged);
    send.setGain(GetParam().in);
    EXPECT_EQ(send.gain(), GetParam().stored);
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the stored value, not the requested one: 12 goes in, 10 is kept and sent.
    EXPECT_EQ(spy.at(0).at(0).toFloat(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Limits, MatrixSendGainClamp,
                         ::testing::Values(GainCase{-100.0f, -90.0f}, GainCase{12.0f, 10.0f},
                                           GainCase{NaN, -90.0f}, GainCase{-20.0f, -20.0f}));

TEST_F(MatrixInputTest, SendSettersSignalOnlyChanges)
{
    MatrixBusSend send(&state, 1, &bus);
    QSignalSpy gain(&send, &IMatrixBusSend::gainChanged);
    QSignalSpy enabled(&send, &IMatrixBusSend::enabledChanged);
    send.setGain(-90.0f);
    // -200 clamps to -90, which is already held: change is judged after clamping, so nothing is
    // sent.
    send.setGain(-200.0f);
    send.setEnabled(false);
    send.setEnabled(true);
    send.setEnabled(true);
    EXPECT_EQ(gain.count(), 0);
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_TRUE(enabled.at(0).at(0).toBool());
}

TEST_F(MatrixInputTest, SendDefaultsAnnounceEverythingFirstThenOnlyChanges)
{
    // Needs a state of its own, because the fixture's has already applied its first defaults.
    ConsoleState fresh(nullptr);
    MatrixBusSend send(&fresh, 1, &bus);
    QSignalSpy gain(&send, &IMatrixBusSend::gainChanged);
    QSignalSpy enabled(&send, &IMatrixBusSend::enabledChanged);

    fresh.applySessionDefaults();
    EXPECT_EQ(gain.count(), 1);
    EXPECT_EQ(enabled.count(), 1);

    send.setGain(-3.0f);
    send.setSafeEnabled(true);
    gain.clear();
    enabled.clear();
    fresh.applySessionDefaults();
    EXPECT_EQ(send.gain(), -90.0f);
    EXPECT_FALSE(send.isSafeEnabled());
    // On the second pass gain moves from -3 back to -90 and signals, while enabled was false all
    // along and stays silent. The safe flag does not hold the defaults off and is itself cleared.
    EXPECT_EQ(gain.count(), 1);
    EXPECT_EQ(enabled.count(), 0);
}

TEST_F(MatrixInputTest, NewInputHasAnEmptyNameAndItsParts)
{
    TestSupport::RealSockets sockets;
    auto socket = sockets.receiver(9);
    MatrixBusSend first(&state, 1, &bus);
    MatrixBusSend second(&state, 1, &bus);
    // The sends are passed as plain pointers and declared earlier, so they outlive the input.
    MatrixInput input(&state, 0, 1, {&first, &second}, socket);

    EXPECT_TRUE(input.name().isEmpty());
    EXPECT_EQ(input.matrixInputNumber(), 0);
    EXPECT_EQ(input.displayNumber(), 1);
    EXPECT_EQ(input.dataScope(), PerSnapshot);
    EXPECT_THAT(input.matrixSends(), ::testing::ElementsAre(&first, &second));
    EXPECT_EQ(input.inputSocket().lock(), socket);
}

TEST_F(MatrixInputTest, RenameSignalsOnlyChanges)
{
    MatrixInput input(&state, 0, 1, {}, nullptr);
    QSignalSpy spy(&input, &IMatrixInput::nameChanged);
    input.setName(QStringLiteral("Stage"));
    input.setName(QStringLiteral("Stage"));
    input.setName(QString());
    // Three calls make two changes: the repeated name is dropped, while clearing it counts and
    // sends an empty string.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Stage"));
    EXPECT_TRUE(spy.at(1).at(0).toString().isEmpty());
}

TEST_F(MatrixInputTest, BusMemberShowsTheSendAndTheInputsName)
{
    // Wired as the console-wide factory wires a matrix input.
    MatrixBusSend send(&state, 1, &bus);
    QObject::connect(&bus, &IBus::nameChanged, &send, &IMatrixBusSend::nameChanged);
    MatrixInput input(&state, 0, 1, {&send}, nullptr);
    MatrixBusMember member(&send);
    // The function only fetches the name when asked and holds input by reference, so input must
    // outlive its use. The connection below is what passes on the news of a rename.
    member.setMemberName([&input] { return input.name(); });
    QObject::connect(&input, &IMatrixInput::nameChanged, &member, &IBusMember::memberNameChanged);
    QSignalSpy memberName(&member, &IBusMember::memberNameChanged);
    QSignalSpy sendName(&send, &IMatrixBusSend::nameChanged);

    send.setEnabled(true);
    send.setGain(-12.0f);
    input.setName(QStringLiteral("Band"));
    // Should reach the send's signal only; the single memberNameChanged counted below comes from
    // renaming the input.
    emit bus.nameChanged();

    EXPECT_TRUE(member.enabled());
    EXPECT_EQ(member.gain(), -12.0f);
    EXPECT_EQ(member.memberName(), QStringLiteral("Band"));
    EXPECT_EQ(memberName.count(), 1);
    EXPECT_EQ(sendName.count(), 1);
    member.resetSend();
    EXPECT_FALSE(send.enabled());
}

// A recall renames and sets the sends from a pool thread while the GUI thread reads.
TEST_F(MatrixInputTest, RecallFromPoolThreadRacesWithReads)
{
    MatrixBusSend send(&state, 1, &bus);
    MatrixInput input(&state, 0, 1, {&send}, nullptr);
    std::atomic<bool> done{false};
    QThreadPool pool;
    pool.start([&] {
        for (int i = 0; i < 5000; ++i) {
            input.setName(QStringLiteral("Input %1").arg(i));
            // Runs from -100 to 19 and so crosses both limits: i = 0 is stored as -90 and i = 119
            // as 10.
            send.setGain(float(i % 120) - 100.0f);
            send.setEnabled(i % 2 == 0);
        }
        done.store(true);
    });
    while (!done.load()) {
        EXPECT_TRUE(input.name().isEmpty() || input.name().startsWith(QStringLiteral("Input ")));
        const float gain = send.gain();
        EXPECT_TRUE(gain >= -90.0f && gain <= 10.0f);
    }
    // The flag is set inside the task, so the loop can end before the task has returned; the wait
    // keeps the locals it captured alive until then.
    pool.waitForDone();
    EXPECT_EQ(input.name(), QStringLiteral("Input 4999"));
}

} // namespace
