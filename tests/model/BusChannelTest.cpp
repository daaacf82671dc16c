/*
 * Runs BusChannel, MasterChannel and MatrixChannel over real Bus objects and a real ConsoleState,
 * with a fake gang controller factory. The fixture builds a bus first and then the channel that
 * links itself to it; applySessionDefaults on the shared state then gives the channels their mode,
 * name and stereo mode. After that the tests write to one end, channel or bus, and check the other
 * end and the signals in between. Some tests also hang sends and members on these buses, so a mode
 * change can be followed from the channel through the bus to a send.
 */
#include "tests/model/TestChannelKinds.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/RecordingObservers.h"

#include "model/ConsoleState.h"
#include "model/blocks/ChannelBusSend.h"
#include "model/blocks/ChannelBusSends.h"
#include "model/blocks/Input.h"
#include "model/blocks/Insert.h"
#include "model/blocks/Output.h"
#include "model/channels/Bus.h"
#include "model/channels/BusChannel.h"
#include "model/channels/BusMember.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/MasterChannel.h"
#include "model/channels/MatrixChannel.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace {

using namespace OrvennaCore;
using Orvenna::Core::ChannelCopyProperties;
using Orvenna::Core::ChannelMode;
using Orvenna::Core::LCR;
using Orvenna::Core::LRM;
using Orvenna::Core::Mono;
using Orvenna::Core::Stereo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestKinds::FakeGangControllerFactory;

// Bus strips over real buses; every channel follows the console state's session defaults.
class BusChannelTest : public ::testing::Test
{
protected:
    // QSignalSpy stores signal arguments by meta type, so both enums are registered before a test
    // creates a spy.
    BusChannelTest()
    {
        qRegisterMetaType<BusMode>();
        qRegisterMetaType<ChannelMode>();
    }

    // The vector holds just a pointer to the bus, so the returned raw pointer stays valid when
    // later buses make the vector grow. The fixture keeps ownership.
    Bus *addBus(quint16 number, int kind = AuxOrGroupBusKind)
    {
        buses.push_back(std::make_unique<Bus>(number, kind));
        return buses.back().get();
    }

    // Channel numbers count from 1 and bus numbers from 0, so channel 9 gets bus 8. The second
    // constructor argument is 63 + number, 72 for channel 9, the number the tests also use in
    // addresses such as /channel/72/send/24. A sends object passed in stays owned by the caller.
    BusChannel *addBusChannel(ushort number, ushort busCount = 16, IChannelBusSends *sends = nullptr)
    {
        Bus *bus = addBus(number - 1);
        channels.push_back(std::make_unique<BusChannel>(&state, ushort(63 + number), number, bus, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, sends, nullptr, gangs, busCount));
        return static_cast<BusChannel *>(channels.back().get());
    }

    MasterChannel *addMaster(IInput *input = nullptr, IOutput *output = nullptr)
    {
        Bus *bus = addBus(24, MasterBusKind);
        channels.push_back(std::make_unique<MasterChannel>(&state, 88, 25, bus, input, nullptr, output,
                                                           nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, gangs));
        return static_cast<MasterChannel *>(channels.back().get());
    }

    // Matrix buses count from 0 again, so matrix 1 and bus channel 1 both have bus number 0 and
    // differ by kind. The second constructor argument is 88 + number, 89 for matrix 1, right after
    // the master's 88.
    MatrixChannel *addMatrix(ushort number, IInput *input = nullptr, IOutput *output = nullptr,
                             IInsert *preInsert = nullptr)
    {
        Bus *bus = addBus(number - 1, MatrixBusKind);
        channels.push_back(std::make_unique<MatrixChannel>(
            &state, ushort(88 + number), number, bus, input, nullptr, output, preInsert, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, gangs));
        return static_cast<MatrixChannel *>(channels.back().get());
    }

    ConsoleState state{nullptr};
    std::shared_ptr<FakeGangControllerFactory> gangs = std::make_shared<FakeGangControllerFactory>();
    std::vector<std::unique_ptr<Bus>> buses;
    // Declared last, so the channels are destroyed before the buses and the state whose addresses
    // they were given. Master and matrix channels are kept here too, through their BusChannel
    // base.
    std::vector<std::unique_ptr<BusChannel>> channels;
};

// One row of the defaults table. name is a plain pointer, so the text behind it must outlive the
// rows; string literals and the static list in defaultCases() both do.
struct DefaultCase
{
    ushort busCount;
    ushort number;
    BusMode mode;
    const char *name;
    ChannelMode stereo;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const DefaultCase &c, std::ostream *out)
{
    *out << c.busCount << " buses, bus " << c.number;
}

class BusChannelDefaults : public BusChannelTest, public ::testing::WithParamInterface<DefaultCase>
{
};

TEST_P(BusChannelDefaults, ModeNameAndStereoFollowNumberAndBusCount)
{
    const DefaultCase c = GetParam();
    BusChannel *channel = addBusChannel(c.number, c.busCount);
    state.applySessionDefaults();
    EXPECT_EQ(channel->busMode(), c.mode);
    EXPECT_EQ(channel->name(), c.name);
    EXPECT_EQ(channel->stereoMode(), c.stereo);
    EXPECT_EQ(channel->busNumber(), c.number - 1);
}

// With 16 buses, numbers 1 to 8 are aux and 9 to 16 group, and the upper half of each block is
// stereo: bus 5 is the stereo Aux 5, bus 9 the mono Group 1, bus 13 the stereo Group 5. With 24
// buses the groups start at 11, so bus 24 is Group 14 (24 - 10). The 24-bus rows sit where the
// mode or the stereo default changes, and at the last bus.
std::vector<DefaultCase> defaultCases()
{
    std::vector<DefaultCase> cases;
    for (ushort n = 1; n <= 16; ++n) {
        const bool group = n >= 9;
        const bool stereo = (n >= 5 && n <= 8) || n >= 13;
        // Static, because the cases carry pointers into these byte arrays after the function has
        // returned. When the vector grows, the QByteArray objects move but their heap data does
        // not, so pointers taken in earlier rounds stay good.
        static std::vector<QByteArray> names;
        names.push_back(group ? "Group " + QByteArray::number(n - 8) : "Aux " + QByteArray::number(n));
        cases.push_back(
            {16, n, group ? GroupBusMode : AuxBusMode, names.back().constData(), stereo ? Stereo : Mono});
    }
    // Bus 5 is stereo with 16 buses but mono with 24, so this row fails if the bus count is
    // ignored.
    cases.push_back({24, 5, AuxBusMode, "Aux 5", Mono});
    cases.push_back({24, 6, AuxBusMode, "Aux 6", Stereo});
    cases.push_back({24, 10, AuxBusMode, "Aux 10", Stereo});
    cases.push_back({24, 11, GroupBusMode, "Group 1", Mono});
    cases.push_back({24, 17, GroupBusMode, "Group 7", Mono});
    cases.push_back({24, 18, GroupBusMode, "Group 8", Stereo});
    cases.push_back({24, 24, GroupBusMode, "Group 14", Stereo});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BusCounts, BusChannelDefaults, ::testing::ValuesIn(defaultCases()));

TEST_F(BusChannelTest, KindsAnswerTheirTypeModeAndCopyRecord)
{
    BusChannel *group = addBusChannel(9);
    MasterChannel *master = addMaster();
    MatrixChannel *matrix = addMatrix(3);
    state.applySessionDefaults();

    EXPECT_EQ(group->channelType(), BusChannelType);
    EXPECT_EQ(group->memberChannelType(), BusChannelType);
    EXPECT_EQ(master->channelType(), MasterChannelType);
    EXPECT_EQ(master->memberChannelType(), MasterChannelType);
    EXPECT_EQ(matrix->channelType(), MatrixChannelType);
    EXPECT_EQ(matrix->memberChannelType(), MatrixChannelType);

    EXPECT_EQ(master->busMode(), MasterBusMode);
    EXPECT_EQ(matrix->busMode(), MatrixBusMode);
    EXPECT_EQ(master->name(), "Master");
    EXPECT_EQ(master->stereoMode(), Stereo);
    EXPECT_EQ(matrix->name(), "Matrix 3");
    EXPECT_EQ(matrix->stereoMode(), Mono);
    // The casts give the braced list a single element type, without which it cannot be deduced.
    // The copy flags are compared with the ones forBusChannel builds for the channel's own mode.
    for (BusChannel *channel :
         {group, static_cast<BusChannel *>(master), static_cast<BusChannel *>(matrix)}) {
        EXPECT_EQ(channel->dataScope(), PerSnapshot);
        EXPECT_EQ(channel->faderGain(), -150.0f);
        EXPECT_EQ(channel->copyProperties().busMode,
                  ChannelCopyProperties::forBusChannel(channel->busMode()).busMode);
        EXPECT_EQ(channel->copyProperties().stereoMode,
                  ChannelCopyProperties::forBusChannel(channel->busMode()).stereoMode);
    }
    // A matrix has no stereo mode to take over, so its flag must be off; the comparison in the
    // loop alone would accept any value that agrees with forBusChannel.
    EXPECT_FALSE(matrix->copyProperties().stereoMode);
    EXPECT_EQ(master->busCount(), 0);
    EXPECT_EQ(group->busCount(), 16);
}

TEST_F(BusChannelTest, MasterAndMatrixModesAreFixed)
{
    MasterChannel *master = addMaster();
    MatrixChannel *matrix = addMatrix(1);
    QSignalSpy masterModes(master, &IBusChannel::busModeChanged);
    QSignalSpy matrixModes(matrix, &IBusChannel::busModeChanged);

    // While the first defaults are applied the fixed mode is announced.
    QObject::connect(&state, &IConsoleState::setSessionDefaults, [&] {
        // Runs inside applySessionDefaults, as the slot is called directly. Asking for aux and
        // group at this moment checks that the last signal of the defaults still carries the fixed
        // mode.
        master->setBusMode(AuxBusMode);
        matrix->setBusMode(GroupBusMode);
    });
    state.applySessionDefaults();
    ASSERT_FALSE(masterModes.isEmpty());
    EXPECT_EQ(masterModes.last().at(0).value<BusMode>(), MasterBusMode);
    EXPECT_EQ(matrixModes.last().at(0).value<BusMode>(), MatrixBusMode);

    masterModes.clear();
    matrixModes.clear();
    master->setBusMode(AuxBusMode);
    master->setBusMode(GroupBusMode);
    matrix->setBusMode(AuxBusMode);
    EXPECT_TRUE(masterModes.isEmpty());
    EXPECT_TRUE(matrixModes.isEmpty());
    EXPECT_EQ(master->busMode(), MasterBusMode);
    EXPECT_EQ(master->bus()->busMode(), MasterBusMode);
    EXPECT_EQ(matrix->bus()->busMode(), MatrixBusMode);
}

// A refused write is not silent: the matrix keeps Mono and emits stereoModeChanged once with Mono,
// so a view that already shows Stereo can set itself back. The property's observers hear nothing,
// because the value did not change.
TEST_F(BusChannelTest, MatrixStaysMonoAndSaysSo)
{
    Input input(&state, "/channel/89/input", 89, 1, MatrixChannelType, nullptr);
    input.setStereoMode(Stereo);
    MatrixChannel *matrix = addMatrix(1, &input);
    state.applySessionDefaults();
    std::vector<int> origins;
    matrix->stereoModeProperty.addObserver(new OriginRecorder<ChannelMode>(origins));
    QSignalSpy modes(matrix, &IChannel::stereoModeChanged);
    QSignalSpy busModes(matrix->bus(), &IBus::stereoModeChanged);

    matrix->stereoModeProperty.set(Stereo, false, 0);
    EXPECT_EQ(matrix->stereoMode(), Mono);
    EXPECT_EQ(matrix->currentStereoMode(), Mono);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes.at(0).at(0).value<ChannelMode>(), Mono);
    EXPECT_EQ(busModes.count(), 1);
    EXPECT_THAT(origins, IsEmpty()) << "the property reports no change";

    // A copy asking for stereo is refused the same way.
    BusChannel *aux = addBusChannel(6);
    // Bus channel 6 of 16 is stereo by default, so the copy really brings Stereo along. The
    // defaults are set directly because this channel was added after the session defaults had been
    // applied.
    aux->setDefaults();
    ChannelCopyProperties flags;
    flags.stereoMode = true;
    modes.clear();
    matrix->copyFrom(aux, flags, nullptr);
    EXPECT_EQ(matrix->stereoMode(), Mono);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes.at(0).at(0).value<ChannelMode>(), Mono);
    EXPECT_THAT(origins, IsEmpty());
}

TEST_F(BusChannelTest, OnlyTheMasterTakesThreeChannelModes)
{
    BusChannel *aux = addBusChannel(1);
    MasterChannel *master = addMaster();
    state.applySessionDefaults();
    // Aux 1 is mono by default, so a refused mode leaves Mono in place. The master takes both
    // modes, and its bus must report the same one straight away.
    for (ChannelMode mode : {LCR, LRM}) {
        aux->stereoModeProperty.set(mode, false, 0);
        EXPECT_EQ(aux->stereoMode(), Mono);
        master->stereoModeProperty.set(mode, false, 0);
        EXPECT_EQ(master->stereoMode(), mode);
        EXPECT_EQ(master->bus()->busStereoMode(), mode);
    }
}

TEST_F(BusChannelTest, BusModeAcceptsAuxAndGroupOnly)
{
    BusChannel *channel = addBusChannel(3);
    state.applySessionDefaults();
    QSignalSpy modes(channel, &IBusChannel::busModeChanged);

    // One announcement for five calls: the first changes the mode, the second repeats it, and
    // master, matrix and the cast value 9 are refused.
    channel->setBusMode(GroupBusMode);
    channel->setBusMode(GroupBusMode);
    channel->setBusMode(MasterBusMode);
    channel->setBusMode(MatrixBusMode);
    channel->setBusMode(static_cast<BusMode>(9));
    EXPECT_EQ(channel->busMode(), GroupBusMode);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(channel->copyProperties().busSendFlags.at(Orvenna::Core::GroupAssignsFlag), true);

    // Defaults bring the numbered mode back, then the name and stereo mode that go with it.
    channel->setDefaults();
    EXPECT_EQ(channel->busMode(), AuxBusMode);
    EXPECT_EQ(channel->name(), "Aux 3");
}

TEST_F(BusChannelTest, CopyTakesTheBusModeOfAnAuxOrGroupOnly)
{
    BusChannel *target = addBusChannel(2);
    BusChannel *group = addBusChannel(10);
    MasterChannel *master = addMaster();
    state.applySessionDefaults();
    std::vector<int> origins;
    target->busModeProperty.addObserver(new OriginRecorder<BusMode>(origins));

    // Just the mode is taken out of the flags, so the target must stay aux although its source is
    // a group.
    ChannelCopyProperties flags = ChannelCopyProperties::forBusChannel(AuxBusMode);
    flags.busMode = false;
    target->copyFrom(group, flags, nullptr);
    EXPECT_EQ(target->busMode(), AuxBusMode);

    // Origin 1 marks the change as made by a copy, where the tests' own writes pass 0. Source
    // channel 10 is group 2 of 16 buses (10 - 8), which gives the copied name.
    target->copyFrom(group, ChannelCopyProperties::forBusChannel(AuxBusMode), nullptr);
    EXPECT_EQ(target->busMode(), GroupBusMode);
    EXPECT_THAT(origins, ElementsAre(1));
    EXPECT_EQ(target->name(), "Group 2") << "the name is copied too";

    target->setBusMode(AuxBusMode);
    target->copyFrom(master, ChannelCopyProperties::forBusChannel(AuxBusMode), nullptr);
    EXPECT_EQ(target->busMode(), AuxBusMode) << "a master's mode is not a bus channel's";
    EXPECT_EQ(target->name(), "Master");
}

TEST_F(BusChannelTest, BusFollowsItsChannel)
{
    BusChannel *channel = addBusChannel(9);
    Bus *bus = buses.back().get();
    EXPECT_EQ(bus->busChannel(), static_cast<IBusChannelLink *>(channel));
    QSignalSpy names(bus, &IBus::nameChanged);
    QSignalSpy modes(bus, &IBus::modeChanged);
    QSignalSpy stereo(bus, &IBus::stereoModeChanged);
    state.applySessionDefaults();

    EXPECT_EQ(bus->busName(), "Group 1");
    EXPECT_EQ(bus->busChannelNumber(), 9);
    EXPECT_EQ(bus->busMode(), GroupBusMode);
    EXPECT_FALSE(names.isEmpty());
    EXPECT_FALSE(modes.isEmpty());
    EXPECT_FALSE(stereo.isEmpty());
    names.clear();
    modes.clear();
    stereo.clear();

    channel->setName("Drums");
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(bus->busName(), "Drums");
    channel->setBusMode(AuxBusMode);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes.at(0).at(0).value<BusMode>(), AuxBusMode);
    channel->stereoModeProperty.set(Stereo, false, 0);
    EXPECT_FALSE(stereo.isEmpty());
    EXPECT_EQ(bus->busStereoMode(), Stereo);

    // The bus's own setters reach the channel.
    bus->setBusMode(GroupBusMode);
    EXPECT_EQ(channel->busMode(), GroupBusMode);
    bus->setBusSoloed(true);
    EXPECT_TRUE(channel->soloed());
    bus->setBusMode(MasterBusMode);
    EXPECT_EQ(channel->busMode(), GroupBusMode);
}

TEST_F(BusChannelTest, MasterBusReportsMasterModeEvenDuringDefaults)
{
    MasterChannel *master = addMaster();
    QSignalSpy modes(master->bus(), &IBus::modeChanged);
    state.applySessionDefaults();
    ASSERT_FALSE(modes.isEmpty());
    // Each recorded signal is checked, not just the last, so a passing aux mode during the
    // defaults would be caught.
    for (const auto &call : modes)
        EXPECT_EQ(call.at(0).value<BusMode>(), MasterBusMode);
}

TEST_F(BusChannelTest, AGoneChannelLeavesItsBusEmpty)
{
    BusChannel *channel = addBusChannel(4);
    Bus *bus = buses.back().get();
    state.applySessionDefaults();
    ASSERT_EQ(bus->busName(), "Aux 4");
    // Destroys the channel while its bus lives on. The bus must drop its link, answer with null,
    // an empty name and number 0, and take a solo request with no channel to pass it to.
    channels.pop_back();
    (void)channel;
    EXPECT_EQ(bus->busChannel(), nullptr);
    EXPECT_EQ(bus->busName(), QString());
    EXPECT_EQ(bus->busChannelNumber(), 0);
    bus->setBusSoloed(true);

    // A bus gone first is not touched by the channel's destructor.
    addBusChannel(5);
    buses.pop_back();
    channels.pop_back();
}

TEST_F(BusChannelTest, MembersAreReachedThroughTheChannel)
{
    BusChannel *channel = addBusChannel(1);
    Bus *bus = buses.back().get();
    ChannelBusSend send(&state, "/channel/0/send/0", 0, InputChannelType, 1, bus, nullptr);
    BusMember member(&send);
    bus->addMember(&member);
    state.applySessionDefaults();

    EXPECT_EQ(channel->busMembers(), bus->busMembers());
    EXPECT_THAT(channel->busMembers()->members(), ElementsAre(&member));
    channel->setMembersPosition(PreMute);
    EXPECT_EQ(send.position(), PreMute);

    send.setGain(-10.0f);
    send.setEnabled(true);
    // The reset goes from the channel to its bus's members and on to the send, which returns to
    // PostFade and off.
    channel->resetMembers();
    EXPECT_EQ(send.position(), PostFade);
    EXPECT_FALSE(send.enabled());
}

// An input's send to an aux bus and a group bus's send to the master, with real
// buses, sends and channels.
TEST_F(BusChannelTest, RealSendsFollowRealBusChannels)
{
    ChannelBusSends groupSends;
    BusChannel *group = addBusChannel(9, 16, &groupSends);
    MasterChannel *master = addMaster();
    IBus *masterBus = master->bus();
    auto *toMaster = new ChannelBusSend(&state, "/channel/72/send/24", 72, BusChannelType, 9, masterBus,
                                        nullptr, &groupSends);
    groupSends.addSend(toMaster);
    // A bus channel's send to the master counts as an assignment once it has an owner and that
    // owner is a group. Without this call the switch set below would not make enabled() true.
    groupSends.setOwner(group);

    BusChannel *aux = addBusChannel(2);
    ChannelBusSend inputSend(&state, "/channel/0/send/1", 0, InputChannelType, 1, aux->bus(), nullptr);
    state.applySessionDefaults();

    EXPECT_EQ(group->sendCount(), 1);
    // busSendFor takes the zero-based bus number, 24, while busChannelNumber() below gives the
    // channel number, 25.
    EXPECT_EQ(group->busSendFor(24), toMaster);
    EXPECT_TRUE(toMaster->isBusInMasterMode());
    EXPECT_EQ(toMaster->busName(), "Master");
    EXPECT_EQ(toMaster->busChannelNumber(), 25);

    // A group strip's send to the master is its assignment.
    toMaster->setEnabledInGroupMode(true);
    EXPECT_TRUE(toMaster->enabled());
    QSignalSpy enabled(toMaster, &IChannelBusSend::enabledChanged);
    // The send follows its owner's mode: a strip that turns aux has no assignment to the master,
    // so the send announces enabled as false.
    group->setBusMode(AuxBusMode);
    ASSERT_FALSE(enabled.isEmpty());
    EXPECT_FALSE(enabled.last().at(0).toBool());
    EXPECT_FALSE(toMaster->enabled());

    // The input's send changes meaning with its bus's mode.
    inputSend.setGain(-5.0f);
    EXPECT_EQ(inputSend.gain(), -5.0f);
    EXPECT_FALSE(inputSend.isBusInGroupOrMasterMode());
    QSignalSpy sendingToGroup(&inputSend, &IChannelBusSend::isSendingToGroupBusChanged);
    aux->setBusMode(GroupBusMode);
    EXPECT_EQ(sendingToGroup.count(), 1);
    EXPECT_TRUE(inputSend.isBusInGroupOrMasterMode());
    EXPECT_EQ(inputSend.gain(), 0.0f) << "a group assignment has no gain";
    aux->setName("Vocals");
    EXPECT_EQ(inputSend.busName(), "Vocals");
}

TEST_F(BusChannelTest, CopyBetweenStripsCarriesTheSends)
{
    BusChannel *aux = addBusChannel(1);
    ChannelBusSends targetSends;
    ChannelBusSends sourceSends;
    BusChannel *target = addBusChannel(9, 16, &targetSends);
    BusChannel *source = addBusChannel(10, 16, &sourceSends);
    (void)aux;
    Bus *masterBus = addBus(24, MasterBusKind);
    auto *targetSend = new ChannelBusSend(&state, "/channel/72/send/24", 72, BusChannelType, 9, masterBus,
                                          nullptr, &targetSends);
    auto *sourceSend = new ChannelBusSend(&state, "/channel/73/send/24", 73, BusChannelType, 10, masterBus,
                                          nullptr, &sourceSends);
    targetSends.addSend(targetSend);
    sourceSends.addSend(sourceSend);
    targetSends.setOwner(target);
    sourceSends.setOwner(source);
    MasterChannel *master = addMaster();
    // addMaster made a second bus 24 for itself. This links the earlier one, which both sends
    // point at, to the same master, so the sends have a bus with a channel behind it.
    masterBus->setBusChannel(master);
    state.applySessionDefaults();

    sourceSend->setEnabledInGroupMode(true);
    ASSERT_TRUE(sourceSend->enabled());
    ASSERT_FALSE(targetSend->enabled());
    // The flags come from the target, a group here, so they cover its assignment. The name comes
    // along too: channel 10 is Group 2 and replaces the target's Group 1.
    target->copyFrom(source, target->copyProperties(), nullptr);
    EXPECT_TRUE(targetSend->enabled());
    EXPECT_EQ(target->name(), "Group 2");
}

TEST_F(BusChannelTest, ModeFromARecallReachesTheBusQueued)
{
    BusChannel *channel = addBusChannel(2);
    Bus *bus = buses.back().get();
    state.applySessionDefaults();
    QSignalSpy modes(bus, &IBus::modeChanged);
    QSignalSpy names(bus, &IBus::nameChanged);
    // Atomic because the lambda below has no receiver object and therefore runs on whichever
    // thread emits the signal.
    std::atomic<bool> onGuiThread{true};
    QObject::connect(bus, &IBus::modeChanged, [&] {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            onGuiThread = false;
    });

    // Channel 2 starts as aux and the loop begins with group, so each of the 200 writes is a real
    // change. The last one, i = 199, is odd and leaves aux and the name Bus 199.
    QThreadPool::globalInstance()->start([&] {
        for (int i = 0; i < 200; ++i) {
            channel->busModeProperty.set(i % 2 ? AuxBusMode : GroupBusMode, false,
                                         Orvenna::Common::LoadedOrigin);
            channel->setName(QStringLiteral("Bus %1").arg(i));
        }
    });
    // Waits about a millisecond per round, so the GUI thread keeps reading the bus and running its
    // event loop while the worker writes. The task uses locals by reference, so the test must not
    // return before the pool is done.
    while (!QThreadPool::globalInstance()->waitForDone(1)) {
        (void)bus->busName();
        (void)bus->busMode();
        QCoreApplication::processEvents();
    }
    // Delivers what the worker queued after the last round; without it the counts could fall short
    // of 200.
    QCoreApplication::processEvents();

    EXPECT_TRUE(onGuiThread);
    EXPECT_EQ(modes.count(), 200);
    EXPECT_EQ(names.count(), 200);
    EXPECT_EQ(modes.last().at(0).value<BusMode>(), AuxBusMode);
    EXPECT_EQ(bus->busName(), "Bus 199");
}

} // namespace
