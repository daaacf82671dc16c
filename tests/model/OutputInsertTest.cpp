/*
 * Exercises the Output and Insert blocks against a real ConsoleState, with a fake audio source and
 * receiver that record the stereo modes they are handed. The output tests cover trim limits and
 * tap positions per channel type, plus the reset through session defaults. The insert tests add
 * clamped change signals, copying under a flag, and the way a recording insert follows the routing
 * of its return socket. Results are read back from the block itself, from signal spies, or from
 * observers that note the origin of each change.
 */
#include "tests/support/NeutralAudioReceiver.h"
#include "tests/support/RealSockets.h"
#include "tests/support/RecordingObservers.h"

#include "model/ConsoleState.h"
#include "model/blocks/Insert.h"
#include "model/blocks/Output.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/meters/ILcrMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace OrvennaCore;
using Orvenna::Common::IValueChangeObserver;
using Orvenna::Common::ValueChangeOrigin;
using Orvenna::Core::ChannelMode;
using Orvenna::Core::CopyFlag;

// Writes into vectors owned by the test, because the block takes ownership of the source and may
// destroy it before the results are checked. Both vectors must therefore outlive the source; calls
// may be null when order is of no interest.
struct FakeAudioSource : Orvenna::Core::IAudioSource
{
    explicit FakeAudioSource(std::vector<int> &modes, std::vector<std::string> *calls = nullptr)
        : modes(modes), calls(calls)
    {}
    ~FakeAudioSource() override { ++destroyed; }

    std::weak_ptr<ISenderSocket> firstSocket() const override { return {}; }
    std::weak_ptr<ISenderSocket> secondSocket() const override { return {}; }
    void setStereoMode(ChannelMode mode) override
    {
        // The mode is stored as its integer value, so the tests compare with 0 for Mono, 1 for
        // Stereo and 2 for LCR.
        modes.push_back(mode);
        if (calls)
            calls->push_back("source");
    }
    void setEnabled(bool) override {}

    // Shared by all instances and never reset, so a test has to compare against a count taken
    // beforehand and not against a fixed number.
    static inline int destroyed = 0;
    std::vector<int> &modes;
    std::vector<std::string> *calls;
};

// Presents one socket as its left, first and copyable socket. The socket may be null, which makes
// the receiver behave as one without any socket.
class FakeAudioReceiver : public NeutralAudioReceiver
{
public:
    explicit FakeAudioReceiver(std::shared_ptr<IReceiverSocket> first,
                               std::vector<std::string> *calls = nullptr)
        : m_first(std::move(first)), m_calls(calls)
    {}

    std::weak_ptr<IReceiverSocket> leftSocket() const override { return m_first; }
    std::shared_ptr<IReceiverSocket> firstSocket() const override { return m_first; }
    void setStereoMode(ChannelMode mode) override
    {
        modes.push_back(mode);
        if (m_calls)
            m_calls->push_back("receiver");
    }
    const Orvenna::Core::ICopyableReceiverSocket *copyableFirstSocket() const override
    {
        return m_first.get();
    }

    // Unlike the modes of the source, these live in the receiver itself, so they can only be read
    // while it exists.
    std::vector<int> modes;

private:
    std::shared_ptr<IReceiverSocket> m_first;
    std::vector<std::string> *m_calls;
};

// Hands a new fake source to the output, which then owns it, and passes no meter. Address number 3
// and channel number 4 differ so that mixing them up would show in the identity test.
std::unique_ptr<Output> makeOutput(IConsoleState *state, ChannelType type, std::vector<int> &modes)
{
    return std::make_unique<Output>(state, "/channel/3/output", 3, 4, type,
                                    std::make_unique<FakeAudioSource>(modes), nullptr);
}

class OutputTest : public ::testing::Test
{
protected:
    // QSignalSpy can only record an argument whose type is known to the meta-object system, so the
    // enum is registered before any spy is created.
    OutputTest() { qRegisterMetaType<ChannelBusSendPosition>(); }

    ConsoleState state{nullptr};
    std::vector<int> modes;
};

TEST_F(OutputTest, KeepsItsIdentityAndSource)
{
    auto output = makeOutput(&state, InputChannelType, modes);
    EXPECT_EQ(output->address(), "/channel/3/output");
    EXPECT_EQ(output->addressNumber(), 3);
    EXPECT_EQ(output->channelNumber(), 4);
    EXPECT_EQ(output->channelType(), InputChannelType);
    EXPECT_EQ(output->dataScope(), PerSnapshot);
    EXPECT_NE(output->audioSource(), nullptr);
    // A solo output is SessionOnly where the input one is PerSnapshot. This temporary output, and
    // its source, die at the end of the statement, which is why the destroyed count is read only
    // afterwards.
    EXPECT_EQ(makeOutput(&state, SoloChannelType, modes)->dataScope(), SessionOnly);

    output->setStereoMode(Orvenna::Core::Stereo);
    output->setStereoMode(Orvenna::Core::Mono);
    EXPECT_EQ(modes, (std::vector<int>{1, 0}));

    const int destroyed = FakeAudioSource::destroyed;
    output.reset();
    // Exactly one more destruction shows that the output owned its source and released it once.
    EXPECT_EQ(FakeAudioSource::destroyed, destroyed + 1);
}

TEST_F(OutputTest, MasterOutputSharesItsLcrMeter)
{
    MeterFactory factory(std::make_shared<Orvenna::Core::MeterStore>(), true);
    std::shared_ptr<ILcrMeter> meter = factory.createLcrMeter("/channel/88/output");
    Output output(&state, "/channel/88/output", 88, 1, MasterChannelType,
                  std::make_unique<FakeAudioSource>(modes), meter);
    // The output must hold the very meter it was given, not a copy. The cast below also checks
    // that the LCR interface can still be reached through the type that meter() returns.
    EXPECT_EQ(output.meter(), meter);
    EXPECT_EQ(std::dynamic_pointer_cast<ILcrMeter>(output.meter()), meter);
}

struct TrimCase
{
    const char *name;
    ChannelType type;
    float requested;
    float stored;
};

// GoogleTest picks this up by argument-dependent lookup, so it must share the namespace of
// TrimCase.
void PrintTo(const TrimCase &c, std::ostream *os)
{
    *os << c.name;
}

// OutputTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OutputTrimTest : public OutputTest, public ::testing::WithParamInterface<TrimCase>
{
};

TEST_P(OutputTrimTest, ClampsToTheChannelsRange)
{
    const TrimCase &c = GetParam();
    auto output = makeOutput(&state, c.type, modes);
    output->setTrim(c.requested);
    EXPECT_FLOAT_EQ(output->trim(), c.stored);
}

// Every ordered comparison with NaN is false, so a plain range check can let it through. The tests
// expect it to end at the lower limit of the range.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Input and master trims stop at -20 and 20, while solo goes down to -150. A request of -60 is
// therefore stored as -20 on a master but kept on a solo output, and NaN becomes -20 or -150
// accordingly.
INSTANTIATE_TEST_SUITE_P(Values, OutputTrimTest,
                         ::testing::Values(TrimCase{"InputAbove", InputChannelType, 25.0f, 20.0f},
                                           TrimCase{"InputBelow", InputChannelType, -60.0f, -20.0f},
                                           TrimCase{"InputNaN", InputChannelType, NaN, -20.0f},
                                           TrimCase{"MasterBelow", MasterChannelType, -60.0f, -20.0f},
                                           TrimCase{"SoloLow", SoloChannelType, -60.0f, -60.0f},
                                           TrimCase{"SoloBelow", SoloChannelType, -200.0f, -150.0f},
                                           TrimCase{"SoloNaN", SoloChannelType, NaN, -150.0f},
                                           TrimCase{"SoloAbove", SoloChannelType, 25.0f, 20.0f}),
                         [](const ::testing::TestParamInfo<TrimCase> &info) {
                             // These names become part of the test name, so they must be unique
                             // and contain no spaces.
                             return std::string(info.param.name);
                         });

// requested is a plain int so that a row can ask for a value outside the enum, such as 9.
// announced is the number of change signals expected, 0 or 1.
struct PositionCase
{
    const char *name;
    ChannelType type;
    int requested;
    ChannelBusSendPosition stored;
    int announced;
};

void PrintTo(const PositionCase &c, std::ostream *os)
{
    *os << c.name;
}

class OutputPositionTest : public OutputTest, public ::testing::WithParamInterface<PositionCase>
{
};

TEST_P(OutputPositionTest, OnlyAnInputChannelTapsBeforeTheFader)
{
    const PositionCase &c = GetParam();
    auto output = makeOutput(&state, c.type, modes);
    QSignalSpy position(output.get(), &IOutput::outputPositionChanged);

    // The value goes in through the property, so the correction has to happen there and not in a
    // setter of the output.
    output->outputPositionProperty.set(static_cast<ChannelBusSendPosition>(c.requested), false, 0);
    EXPECT_EQ(output->outputPositionProperty.value(), c.stored);
    ASSERT_EQ(position.count(), c.announced);
    // With no announcement the spy is empty and reading its first entry would be out of range.
    if (c.announced) {
        EXPECT_EQ(position.at(0).at(0).value<ChannelBusSendPosition>(), c.stored);
    }
}

// On an input channel 9 is brought down to PreMute, the last position. Bus and master outputs turn
// any early tap back into PostFade, which they already hold, so nothing changes and no signal is
// sent.
INSTANTIATE_TEST_SUITE_P(Values, OutputPositionTest,
                         ::testing::Values(PositionCase{"InputPreFade", InputChannelType, 1, PreFade, 1},
                                           PositionCase{"InputPreMute", InputChannelType, 2, PreMute, 1},
                                           PositionCase{"InputOutOfRange", InputChannelType, 9, PreMute, 1},
                                           PositionCase{"BusPreFade", BusChannelType, 1, PostFade, 0},
                                           PositionCase{"MasterPreMute", MasterChannelType, 2, PostFade, 0}),
                         [](const ::testing::TestParamInfo<PositionCase> &info) {
                             return std::string(info.param.name);
                         });

// A new output already holds its default values, so applying them is no change, the first time
// included. Inserts differ: their first defaults are announced.
TEST_F(OutputTest, DefaultsAtDefaultValuesEmitNothingEitherTime)
{
    auto output = makeOutput(&state, InputChannelType, modes);
    QSignalSpy trim(output.get(), &IOutput::trimChanged);
    QSignalSpy position(output.get(), &IOutput::outputPositionChanged);

    state.applySessionDefaults();
    state.applySessionDefaults();
    EXPECT_EQ(trim.count() + position.count(), 0);
}

TEST_F(OutputTest, DefaultsResetWithOriginFour)
{
    auto output = makeOutput(&state, InputChannelType, modes);
    // Both values are moved off their defaults first, since a reset that changes nothing would not
    // reach the observers. The observers are added after these changes and so see only the reset.
    output->setTrim(5.0f);
    output->outputPositionProperty.set(PreMute, false, 0);
    std::vector<ValueChangeOrigin> origins;
    output->trimProperty.addObserver(new OriginRecorder<float>(origins));
    output->outputPositionProperty.addObserver(new OriginRecorder<ChannelBusSendPosition>(origins));

    state.applySessionDefaults();
    EXPECT_EQ(output->trim(), 0.0f);
    EXPECT_EQ(output->outputPositionProperty.value(), PostFade);
    // One entry per property, both with origin 4, which tells a defaults reset apart from a copy,
    // where the origin is 1.
    EXPECT_EQ(origins, (std::vector<ValueChangeOrigin>{4, 4}));
}

TEST_F(OutputTest, WithoutASourceTheStereoModeIsIgnored)
{
    // An output may be built without a source; setting the stereo mode must then pass quietly
    // instead of calling through null.
    Output output(&state, "/channel/3/output", 3, 4, InputChannelType, nullptr, nullptr);
    output.setStereoMode(Orvenna::Core::Stereo);
    EXPECT_EQ(output.audioSource(), nullptr);
}

// The send trim of 30 lies beyond what an insert accepts, so a copy has to clamp it, while -6 is
// in range and must arrive unchanged.
struct InsertCopySource : Orvenna::Core::ICopyableInsert
{
    bool enabled() const override { return true; }
    float sendTrim() const override { return 30.0f; }
    float returnTrim() const override { return -6.0f; }
};

class InsertTest : public ::testing::Test
{
protected:
    // The type also serves as insert id and address suffix, so type 1 gives "/channel/3/insert/1"
    // and id 1. The receiver is passed as a raw pointer, stays owned by the caller and may be
    // null.
    std::unique_ptr<Insert> makeInsert(int type, IAudioReceiver *receiver, int dataScope = PerSnapshot)
    {
        return std::make_unique<Insert>(&state, QString("/channel/3/insert/%1").arg(type), 3, 4,
                                        InputChannelType, type, quint8(type), dataScope, receiver,
                                        std::make_unique<FakeAudioSource>(sourceModes, &calls), nullptr);
    }

    ConsoleState state{nullptr};
    std::vector<int> sourceModes;
    // The receiver and every source made by this fixture append here, which makes the order
    // between them visible.
    std::vector<std::string> calls;
    TestSupport::RealSockets sockets;
    std::shared_ptr<IReceiverSocket> socket = sockets.receiver(2, 0, 1, 0);
    std::shared_ptr<ISenderSocket> sender = sockets.sender(1);
    // Members are initialised in declaration order, so socket and calls must stay declared above
    // the receiver that uses them.
    FakeAudioReceiver receiver{socket, &calls};
};

TEST_F(InsertTest, KeepsItsIdentity)
{
    auto insert = makeInsert(PostInsert, &receiver);
    EXPECT_EQ(insert->address(), "/channel/3/insert/1");
    EXPECT_EQ(insert->addressNumber(), 3);
    EXPECT_EQ(insert->insertId(), 1);
    EXPECT_EQ(insert->insertType(), PostInsert);
    EXPECT_EQ(insert->channelNumber(), 4);
    EXPECT_EQ(insert->channelType(), InputChannelType);
    EXPECT_EQ(insert->dataScope(), PerSnapshot);
    EXPECT_EQ(insert->returnReceiver(), &receiver);
    EXPECT_NE(insert->sendSource(), nullptr);
    EXPECT_EQ(makeInsert(RecordingInsert, &receiver, SessionOnly)->dataScope(), SessionOnly);
}

TEST_F(InsertTest, StereoModeGoesToTheReceiverThenTheSource)
{
    auto insert = makeInsert(PreInsert, &receiver);
    insert->setStereoMode(Orvenna::Core::LCR);
    // The separate mode lists could not show which side was told first; this shared list can.
    EXPECT_EQ(calls, (std::vector<std::string>{"receiver", "source"}));
    EXPECT_EQ(receiver.modes, std::vector<int>{2});
    EXPECT_EQ(sourceModes, std::vector<int>{2});
}

TEST_F(InsertTest, TrimsClampWithTheChange)
{
    auto insert = makeInsert(PreInsert, &receiver);
    // Set before the spies exist, so it leaves no signal behind but gives the next change a known
    // starting point.
    insert->setSendTrim(6.0f);
    QSignalSpy send(insert.get(), &IInsert::sendTrimChanged);
    QSignalSpy ret(insert.get(), &IInsert::returnTrimChanged);

    insert->setSendTrim(30.0f);
    insert->setReturnTrim(-30.0f);
    EXPECT_EQ(insert->sendTrim(), 18.0f);
    EXPECT_EQ(insert->returnTrim(), -18.0f);
    ASSERT_EQ(send.count(), 1);
    EXPECT_EQ(send.at(0).at(0).toFloat(), 18.0f);
    // The second argument is the change in the stored value, not in the requested one: from 6 to
    // the clamped 18 is 12, although 30 was asked for.
    EXPECT_EQ(send.at(0).at(1).toFloat(), 12.0f);
    ASSERT_EQ(ret.count(), 1);
    EXPECT_EQ(ret.at(0).at(1).toFloat(), -18.0f);

    // NaN falls to the lower limit, here -18, as it does for output trims.
    insert->setSendTrim(NaN);
    EXPECT_EQ(insert->sendTrim(), -18.0f);
}

TEST_F(InsertTest, FirstDefaultsAnnounceEverySignalOnce)
{
    auto insert = makeInsert(PreInsert, &receiver);
    QSignalSpy enabled(insert.get(), &IInsert::enabledChanged);
    QSignalSpy send(insert.get(), &IInsert::sendTrimChanged);
    QSignalSpy ret(insert.get(), &IInsert::returnTrimChanged);

    // The first defaults send every signal once, even for a value that stays as it was.
    state.applySessionDefaults();
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(send.count(), 1);
    EXPECT_EQ(ret.count(), 1);
    insert->setEnabled(true);
    state.applySessionDefaults();
    // The three signals are the first defaults, the switch to true, and the reset to false. The
    // trims were already at their defaults the second time, so their counts stay at 1.
    EXPECT_EQ(enabled.count(), 3);
    EXPECT_EQ(send.count(), 1);
    EXPECT_FALSE(insert->enabled());
}

TEST_F(InsertTest, RecordingInsertSwitchesOffWhenItsReturnLosesItsSource)
{
    // Routed before the insert is created, so the insert starts out with a source that it can
    // later lose.
    socket->routeTo(sender);
    auto insert = makeInsert(RecordingInsert, &receiver, SessionOnly);
    insert->setEnabled(true);
    QSignalSpy enabled(insert.get(), &IInsert::enabledChanged);

    const auto other = sockets.sender(3);
    // Moving straight from one sender to another is not a loss of source, so the insert stays on;
    // only clearing the route switches it off.
    socket->routeTo(other);
    EXPECT_TRUE(insert->enabled());
    socket->clearRoute();
    EXPECT_FALSE(insert->enabled());
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_FALSE(enabled.at(0).at(0).toBool());

    // Routing again does not switch it back on.
    socket->routeTo(sender);
    EXPECT_FALSE(insert->enabled());
}

TEST_F(InsertTest, OnlyTheRecordingInsertFollowsTheRouting)
{
    // Both inserts share the receiver and socket used by the recording test, so the type alone
    // makes the difference.
    auto pre = makeInsert(PreInsert, &receiver);
    auto post = makeInsert(PostInsert, &receiver);
    pre->setEnabled(true);
    post->setEnabled(true);

    socket->routeTo(sender);
    socket->clearRoute();
    EXPECT_TRUE(pre->enabled());
    EXPECT_TRUE(post->enabled());
}

TEST_F(InsertTest, RecordingInsertOutlivesItsReceiverAndSocket)
{
    // Two incomplete setups must be accepted: a receiver whose socket is null, and no receiver at
    // all.
    auto bareReceiver = std::make_unique<FakeAudioReceiver>(nullptr);
    auto withoutSocket = makeInsert(RecordingInsert, bareReceiver.get(), SessionOnly);
    auto withoutReceiver = makeInsert(RecordingInsert, nullptr, SessionOnly);
    withoutReceiver->setStereoMode(Orvenna::Core::Stereo);
    EXPECT_EQ(withoutReceiver->returnReceiver(), nullptr);

    // This receiver wraps the fixture's socket. Destroying the receiver leaves the socket alive,
    // because the fixture still holds a share of it.
    auto ownReceiver = std::make_unique<FakeAudioReceiver>(socket);
    auto insert = makeInsert(RecordingInsert, ownReceiver.get(), SessionOnly);
    socket->routeTo(sender);
    insert->setEnabled(true);
    ownReceiver.reset();
    // The insert notices the destruction and reports null in place of a dangling pointer.
    EXPECT_EQ(insert->returnReceiver(), nullptr);
    socket->clearRoute();
    insert->setStereoMode(Orvenna::Core::Mono);
    // Clearing the route no longer switches the insert off, since its link to the socket ended
    // with the receiver.
    EXPECT_TRUE(insert->enabled());

    // A destroyed insert is no longer reached by the socket.
    auto dropped = makeInsert(RecordingInsert, &receiver, SessionOnly);
    // The two routing calls that follow carry no expectation; the check is that they run without
    // touching the destroyed insert.
    dropped.reset();
    socket->routeTo(sender);
    socket->clearRoute();
}

TEST_F(InsertTest, CopyTakesAllThreeValuesUnderTheOneFlag)
{
    auto insert = makeInsert(PreInsert, &receiver);
    InsertCopySource source;
    std::vector<ValueChangeOrigin> origins;
    insert->enabledProperty.addObserver(new OriginRecorder<bool>(origins));
    insert->sendTrimProperty.addObserver(new OriginRecorder<float>(origins));
    insert->returnTrimProperty.addObserver(new OriginRecorder<float>(origins));

    // A default-constructed flag is off, so the copy must leave the values alone and notify no
    // observer.
    const CopyFlag clear;
    insert->copyFrom(&source, clear);
    EXPECT_FALSE(insert->enabled());
    EXPECT_TRUE(origins.empty());

    const CopyFlag set{true};
    insert->copyFrom(&source, set);
    EXPECT_TRUE(insert->enabled());
    EXPECT_EQ(insert->sendTrim(), 18.0f);
    EXPECT_EQ(insert->returnTrim(), -6.0f);
    // The single flag covers all three values, and each reports its change once with origin 1.
    EXPECT_EQ(origins, (std::vector<ValueChangeOrigin>{1, 1, 1}));
}

TEST_F(InsertTest, CopyFromItselfDoesNothing)
{
    auto insert = makeInsert(PreInsert, &receiver);
    insert->setSendTrim(4.0f);
    QSignalSpy send(insert.get(), &IInsert::sendTrimChanged);
    const CopyFlag set{true};

    insert->copyFrom(insert.get(), set);
    // A null source is ignored even with the flag set, just like copying an insert onto itself.
    insert->copyFrom(nullptr, set);
    EXPECT_EQ(send.count(), 0);
}

} // namespace
