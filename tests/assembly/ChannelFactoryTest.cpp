/*
 * Builds channels through the channel factory and the channel list factory, and checks what comes
 * out: numbering, addresses, blocks, socket requests, announcements and renames. The assembly's
 * sockets come from a RecordingSocketFactory, so a test can look up by address what was asked for
 * and then drive the socket itself. Buses are created in the fixture before a test runs, because
 * bus and master channels are made from the buses in the repository. The channels a test makes are
 * children of the fixture's parent object and share its console state.
 */
#include "tests/support/ChannelAssembly.h"
#include "tests/support/RecordingSocketFactory.h"

#include "assembly/console/ChannelInternalSocketInfo.h"

#include "model/ConsoleState.h"
#include "model/IChannelLoadScope.h"
#include "model/addresses/IChannelOscAddressBuilder.h"
#include "model/addresses/ISoloChannelOscAddressBuilder.h"
#include "model/blocks/Automixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSendsAndMembers.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IOutput.h"
#include "model/channels/BusChannel.h"
#include "model/channels/IBus.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IBusMember.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/channels/LCRReceiver.h"
#include "model/meters/IStereoMeter.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gmock/gmock.h>

#include <thread>

using namespace OrvennaCore;
using TestSupport::ChannelAssembly;

namespace {

// The real address-builder factory, remembering every builder it handed out.
class WatchedBuilderFactory : public IOscAddressBuilderFactory
{
public:
    explicit WatchedBuilderFactory(const std::shared_ptr<Orvenna::Core::IConsoleSettings> &settings)
        : m_real(settings)
    {}

    IChannelOscAddressBuilder *createInputChannelBuilder(QObject *parent) override
    {
        return watch(m_real.createInputChannelBuilder(parent));
    }
    IChannelOscAddressBuilder *createBusChannelBuilder(QObject *parent) override
    {
        return watch(m_real.createBusChannelBuilder(parent));
    }
    IChannelOscAddressBuilder *createControlGroupChannelBuilder(QObject *parent) override
    {
        return watch(m_real.createControlGroupChannelBuilder(parent));
    }
    IChannelOscAddressBuilder *createMasterChannelBuilder(QObject *parent) override
    {
        return watch(m_real.createMasterChannelBuilder(parent));
    }
    ISoloChannelOscAddressBuilder *createSoloChannelBuilder(QObject *parent) override
    {
        return watch(m_real.createSoloChannelBuilder(parent));
    }
    IChannelOscAddressBuilder *createMatrixChannelBuilder(QObject *parent) override
    {
        return watch(m_real.createMatrixChannelBuilder(parent));
    }
    // Passed straight through, so equaliser model builders are left out of both made and alive().
    IGraphicsEqualiserModelOscAddressBuilder *createGraphicEqualiserModelBuilder(QObject *parent) override
    {
        return m_real.createGraphicEqualiserModelBuilder(parent);
    }

    // Relies on QPointer turning null when its object is destroyed, so it needs no notice from
    // whoever deletes a builder.
    int alive() const
    {
        return int(
            std::count_if(made.begin(), made.end(), [](const QPointer<QObject> &b) { return !b.isNull(); }));
    }
    // Entries stay after a builder dies: the size tells how many were made, and alive() how many
    // of those are left.
    std::vector<QPointer<QObject>> made;

private:
    // Takes the builder's own interface type and returns the same pointer, so each override can
    // forward in one line. The cross-cast to QObject is needed because the interface type is all
    // that is known here; a builder that is not a QObject would be stored as null and count as
    // gone at once.
    template <typename Builder> Builder *watch(Builder *builder)
    {
        made.emplace_back(dynamic_cast<QObject *>(builder));
        return builder;
    }
    OscAddressBuilderFactory m_real;
};

// Returns the memberships in the order forEachMembership visits them. The result is empty when the
// channel has no sends, since dynamic_cast of a null pointer gives null, and also when its sends
// do not offer memberships. The channel itself must not be null.
std::vector<IBusMember *> membershipsOf(const IGangableChannel *channel)
{
    std::vector<IBusMember *> members;
    if (const auto *sends = dynamic_cast<const IChannelBusSendsAndMembers *>(channel->busSends()))
        sends->forEachMembership([&](IBusMember *member) { members.push_back(member); });
    return members;
}

// Member order matters here. The assembly is built from sockets and the automixer from the state,
// so those come first. The parent is declared last and therefore destroyed first, which deletes
// the channels while the state, automixer and assembly they were built with still exist.
class ChannelFactoryTest : public testing::Test
{
protected:
    ChannelFactoryTest() : state(nullptr), automixer(std::make_shared<Orvenna::Core::Automixer>(&state))
    {
        // QSignalSpy stores signal arguments as QVariants, so the types carried by the spied
        // signals have to be registered before a spy is made.
        qRegisterMetaType<IInputChannel *>();
        qRegisterMetaType<IBusChannel *>();
        qRegisterMetaType<ISoloChannel *>();
        qRegisterMetaType<IControlGroupChannel *>();
        qRegisterMetaType<BusMode>();
        // Has to come before any list is made: a repository with no buses would give the bus lists
        // nothing to build from.
        a.busFactory->createBuses(&parent);
    }

    std::shared_ptr<RecordingSocketFactory> sockets = std::make_shared<RecordingSocketFactory>();
    ChannelAssembly a{sockets};
    ConsoleState state;
    std::shared_ptr<Orvenna::Core::IAutomixer> automixer;
    QObject parent;
};

// --- Lists ---

TEST_F(ChannelFactoryTest, ListsNumberEveryKindOfTheLayout)
{
    const QVector<IInputChannel *> inputs = a.listFactory->createInputChannels(&state, automixer, &parent);
    const BusChannelSet buses = a.listFactory->createBusChannels(&state, &parent);
    const QVector<IBusChannel *> matrices = a.listFactory->createMatrixChannels(&state, &parent);
    const QVector<IControlGroupChannel *> groups = a.listFactory->createControlGroupChannels(&state, &parent);
    const QVector<ISoloChannel *> solos = a.listFactory->createSoloChannels(&state, {}, &parent);

    ASSERT_EQ(inputs.size(), 60);
    // Channel numbers count from 1 and address numbers from 0, so index 11 is channel 12 at
    // address 11.
    for (int i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(inputs[i]->channelNumber(), i + 1);
        EXPECT_EQ(inputs[i]->addressNumber(), i);
        EXPECT_EQ(inputs[i]->parent(), &parent);
    }
    ASSERT_EQ(buses.busChannels.size(), 24);
    for (int i = 0; i < buses.busChannels.size(); ++i) {
        EXPECT_EQ(buses.busChannels[i]->channelNumber(), i + 1);
        // Bus addresses start at 64, not straight after the 60 inputs. The 24 buses take 64 to 87,
        // the master 88 and the eight matrices 89 to 96.
        EXPECT_EQ(buses.busChannels[i]->addressNumber(), 64 + i);
        EXPECT_EQ(buses.busChannels[i]->channelType(), BusChannelType);
    }
    ASSERT_NE(buses.masterChannel, nullptr);
    EXPECT_EQ(buses.masterChannel->channelType(), MasterChannelType);
    EXPECT_EQ(buses.masterChannel->channelNumber(), 25);
    EXPECT_EQ(buses.masterChannel->addressNumber(), 88);
    ASSERT_EQ(matrices.size(), 8);
    for (int i = 0; i < matrices.size(); ++i) {
        EXPECT_EQ(matrices[i]->channelNumber(), i + 1);
        EXPECT_EQ(matrices[i]->addressNumber(), 89 + i);
        EXPECT_EQ(matrices[i]->channelType(), MatrixChannelType);
    }
    ASSERT_EQ(groups.size(), 10);
    // Control groups differ from the other kinds: their channel numbers count from 0, giving 0 to
    // 9.
    for (int i = 0; i < groups.size(); ++i)
        EXPECT_EQ(groups[i]->channelNumber(), i);
    ASSERT_EQ(solos.size(), 2);
    EXPECT_EQ(solos[0]->channelNumber(), 1);
    EXPECT_EQ(solos[1]->channelNumber(), 2);
    // Solo addresses start at 100, leaving a gap after the last matrix at 96.
    EXPECT_EQ(solos[0]->addressNumber(), 100);
    EXPECT_EQ(solos[1]->addressNumber(), 101);
}

TEST_F(ChannelFactoryTest, OnlyTheFirstSoloChannelIsRegisteredAndEachServesItsBus)
{
    const BusChannelSet buses = a.listFactory->createBusChannels(&state, &parent);
    // A bus channel is watched beside the master, yet only the master's output may appear among
    // the alternative sources checked below.
    const std::vector<IChannel *> watched = {buses.busChannels[0], buses.masterChannel};
    const QVector<ISoloChannel *> solos = a.listFactory->createSoloChannels(&state, watched, &parent);

    ASSERT_EQ(solos.size(), 2);
    EXPECT_EQ(solos[0]->soloBus(), 1);
    EXPECT_EQ(solos[1]->soloBus(), 2);
    // The second solo channel exists and serves bus 2, but must not reach the controller's list.
    EXPECT_EQ(a.soloController.added, std::vector<ISoloChannel *>({solos[0]}));
    // The master output is the solo controller's alternative source.
    EXPECT_EQ(a.soloController.altSources,
              std::vector<Orvenna::Core::IAudioSource *>({buses.masterChannel->output()->audioSource()}));
}

TEST_F(ChannelFactoryTest, NoAddressBuilderOutlivesItsList)
{
    // Only the builder factory is replaced. Settings, channel factory and repository are the
    // assembly's own, so the lists are built as in the other tests.
    WatchedBuilderFactory builders(a.settings);
    ChannelListFactory lists(&builders, a.settings, &a.channelFactory, a.busRepository);

    lists.createInputChannels(&state, automixer, &parent);
    lists.createBusChannels(&state, &parent);
    lists.createMatrixChannels(&state, &parent);
    lists.createControlGroupChannels(&state, &parent);
    lists.createSoloChannels(&state, {}, &parent);

    // One builder for each channel: 60 inputs, 24 buses with the master, 8 matrices, 10 control
    // groups and 2 solos, 105 in all.
    EXPECT_EQ(builders.made.size(), 60u + 25u + 8u + 10u + 2u);
    // The channels are still alive under parent at this point, so a channel must take what it
    // needs from its builder while being made; a builder pointer it kept would now dangle.
    EXPECT_EQ(builders.alive(), 0);
}

TEST_F(ChannelFactoryTest, RepositoryWithoutMasterBusGivesNoMasterChannel)
{
    auto repository = std::make_shared<BusRepository>();
    // The second repository lists the same bus objects as the first, without the master. Callers
    // of createBusChannels must therefore be ready for a null masterChannel.
    for (IBus *bus : a.busRepository->buses()) {
        if (bus->busKind() != MasterBusKind)
            repository->addBus(bus);
    }
    ChannelListFactory lists(&a.builderFactory, a.settings, &a.channelFactory, repository);

    const BusChannelSet buses = lists.createBusChannels(&state, &parent);
    EXPECT_EQ(buses.busChannels.size(), 24);
    EXPECT_EQ(buses.masterChannel, nullptr);
    EXPECT_TRUE(a.soloController.altSources.empty());
}

TEST_F(ChannelFactoryTest, ListsWithoutCollaboratorsAreEmpty)
{
    // With every collaborator null, each call has to return an empty list instead of dereferencing
    // one of them.
    ChannelListFactory lists(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(lists.createInputChannels(&state, automixer, &parent).isEmpty());
    EXPECT_TRUE(lists.createBusChannels(&state, &parent).busChannels.isEmpty());
    EXPECT_TRUE(lists.createControlGroupChannels(&state, &parent).isEmpty());
    EXPECT_TRUE(lists.createSoloChannels(&state, {}, &parent).isEmpty());
    EXPECT_TRUE(lists.createMatrixChannels(&state, &parent).isEmpty());
}

// --- Blocks of each kind ---

TEST_F(ChannelFactoryTest, BlocksDifferByKind)
{
    const QVector<IInputChannel *> inputs = a.listFactory->createInputChannels(&state, automixer, &parent);
    const BusChannelSet buses = a.listFactory->createBusChannels(&state, &parent);
    const QVector<IBusChannel *> matrices = a.listFactory->createMatrixChannels(&state, &parent);
    const QVector<ISoloChannel *> solos = a.listFactory->createSoloChannels(&state, {}, &parent);

    IInputChannel *input = inputs[0];
    EXPECT_NE(input->recordingInsert(), nullptr);
    EXPECT_NE(input->valvix(), nullptr);
    ASSERT_NE(input->automixerMeter(), nullptr);
    // One send for each of the 24 buses and one for the master.
    EXPECT_EQ(input->busSends()->sendCount(), 25);

    // Bus and master channels have the same 25 sends as an input, so the send to a channel's own
    // bus is not left out.
    for (IBusChannel *channel : {buses.busChannels[0], buses.masterChannel}) {
        EXPECT_NE(channel->valvix(), nullptr);
        ASSERT_NE(channel->busSends(), nullptr);
        EXPECT_EQ(channel->busSends()->sendCount(), 25);
    }
    // A matrix channel has no sends object at all, not an empty one, so code that walks the sends
    // of all channels must test for null.
    EXPECT_EQ(matrices[0]->busSends(), nullptr);
    EXPECT_NE(matrices[0]->valvix(), nullptr);

    ISoloChannel *solo = solos[0];
    EXPECT_EQ(solo->valvix(), nullptr);
    EXPECT_NE(solo->preInsert(), nullptr);
    EXPECT_NE(solo->postInsert(), nullptr);
    EXPECT_NE(solo->panner(), nullptr);

    // Every channel has a recall scope of its type; solo channels of type 80.
    EXPECT_EQ(input->loadScope()->kind(), 0);
    EXPECT_EQ(buses.busChannels[0]->loadScope()->kind(), 1);
    EXPECT_EQ(buses.masterChannel->loadScope()->kind(), 3);
    EXPECT_EQ(matrices[0]->loadScope()->kind(), 4);
    EXPECT_EQ(solo->loadScope()->kind(), 80);
}

TEST_F(ChannelFactoryTest, InputReceiverFollowsItsOwnOutputAndTracksGain)
{
    // Owns the builder for the length of the test. The channel belongs to parent instead and is
    // still there when the builder goes.
    QObject builders;
    IChannelOscAddressBuilder *builder = a.builderFactory.createInputChannelBuilder(&builders);
    IInputChannel *channel = a.channelFactory.createInputChannel(builder, 1, &state, automixer, &parent);
    ASSERT_NE(channel, nullptr);

    // Channel number 1 has address number 0, which is the number found in the socket addresses.
    const SocketRequest *left = sockets->find("/channel/0/input/0/leftsource");
    const SocketRequest *right = sockets->find("/channel/0/input/0/rightsource");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->kind, 0);
    EXPECT_EQ(left->dataScope, 3);
    // The very meter objects of the input are expected, so a level arriving at the left socket
    // shows on the left side of the channel's own meter.
    EXPECT_EQ(left->meter, channel->input()->meter()->left());
    EXPECT_EQ(right->meter, channel->input()->meter()->right());
    auto *nameSource = qobject_cast<ChannelInternalSocketInfo *>(left->nameSource);
    ASSERT_NE(nameSource, nullptr);
    EXPECT_EQ(nameSource->channel(), channel);
    EXPECT_EQ(nameSource->channelType(), 0);

    // Both receiver sockets know both senders of the channel's own output and are never routed to them.
    const auto *source = channel->output()->audioSource();
    for (const SocketRequest *request : {left, right}) {
        // An unchecked cast, valid only because the requests looked up here are for the receiver
        // sockets of the input.
        auto *socket = static_cast<IReceiverSocket *>(request->socket.get());
        for (const auto &own : {source->firstSocket(), source->secondSocket()}) {
            // Checked before routing: an expired sender would leave the route empty too, and the
            // refusal tested below would then seem to hold for the wrong reason.
            ASSERT_FALSE(own.expired());
            socket->routeTo(own);
            EXPECT_TRUE(socket->routedSocket().expired());
        }
    }

    // A gain change of the routed sender reaches the input's gain tracking.
    IInput *input = channel->input();
    // Tracking has to be on before the signal arrives. The trim then moves against the sender's
    // gain: the sender rises by 2, so a trim of 6 falls to 6 - 2 = 4.
    input->setGainTrackingEnabled(true);
    input->setTrim(6.0f);
    emit static_cast<IReceiverSocket *>(left->socket.get())->trackedGainChanged(2.0f);
    EXPECT_FLOAT_EQ(input->trim(), 4.0f);

    // The name source tells the sockets when the channel is renamed.
    QSignalSpy renamed(nameSource, &IInternalSocketInfo::nameChanged);
    channel->setName("Kick");
    EXPECT_EQ(renamed.count(), 1);
}

TEST_F(ChannelFactoryTest, SoloReceiverIsAnLcrAlternativeSource)
{
    QObject builders;
    ISoloChannelOscAddressBuilder *builder = a.builderFactory.createSoloChannelBuilder(&builders);
    // The false argument keeps this channel out of the solo controller, as the empty list below
    // shows. The address number is 100 although the channel number is 1.
    ISoloChannel *solo = a.channelFactory.createSoloChannel(builder, 1, &state, 1, {}, false, &parent);
    ASSERT_NE(solo, nullptr);
    EXPECT_TRUE(a.soloController.added.empty());

    const SocketRequest *centre = sockets->find("/solo/100/input/centersource");
    const SocketRequest *left = sockets->find("/solo/100/input/leftsource");
    ASSERT_TRUE(centre && left);
    EXPECT_EQ(centre->kind, 8);
    EXPECT_EQ(centre->dataScope, 1);
    // The input meter has a left and a right side only, so the centre socket gets the shared null
    // meter while the left one gets a real side.
    EXPECT_EQ(centre->meter, a.meters->nullMeter());
    EXPECT_EQ(left->meter, solo->input()->meter()->left());
    auto *receiver = dynamic_cast<LCRReceiver *>(solo->altSource());
    ASSERT_NE(receiver, nullptr);
    // LCR mode: all three sockets in use.
    EXPECT_TRUE(receiver->centreSocket().lock()->enabled());
    EXPECT_TRUE(receiver->rightSocket().lock()->enabled());
}

// --- Wiring ---

TEST_F(ChannelFactoryTest, AuxModeLetsTheScopeLoadGroupSendsAndGroupModeDoesNot)
{
    const BusChannelSet buses = a.listFactory->createBusChannels(&state, &parent);
    // Index 10 is channel 11, the first bus that starts in group mode; index 0 is an aux. Both
    // starting modes are asserted because the checks below depend on which way each bus changes.
    IBusChannel *group = buses.busChannels[10];
    IBusChannel *aux = buses.busChannels[0];
    ASSERT_EQ(group->busMode(), GroupBusMode);
    ASSERT_EQ(aux->busMode(), AuxBusMode);
    auto *groupScope = static_cast<ChannelLoadScope *>(group->loadScope());
    auto *auxScope = static_cast<ChannelLoadScope *>(aux->loadScope());
    // Counted before the modes change, since building the channels may already have recorded
    // calls; the checks then look at the difference only.
    const auto groupCalls = groupScope->setterCalls().size();
    const auto auxCalls = auxScope->setterCalls().size();

    aux->setBusMode(GroupBusMode);
    EXPECT_EQ(aux->busMode(), GroupBusMode);
    EXPECT_EQ(auxScope->setterCalls().size(), auxCalls);

    // Only this direction adds a call, and exactly one, while the switch from aux to group above
    // adds none.
    group->setBusMode(AuxBusMode);
    ASSERT_EQ(groupScope->setterCalls().size(), groupCalls + 1);
    EXPECT_EQ(groupScope->setterCalls().last(), qMakePair(QString("loadBusGroupSendData"), true));
}

TEST_F(ChannelFactoryTest, MembershipsAreNamedAfterInputsAreAnnouncedAndBeforeBusesAre)
{
    std::vector<QString> atInput;
    std::vector<QString> atBus;
    // Connected before the lists are made, because the signals fire during creation. The lambda
    // runs inside the emission, so it sees the names as they are at that moment and not as they
    // end up.
    QObject::connect(&a.channelFactory, &IChannelFactory::inputChannelCreated, [&](IInputChannel *channel) {
        for (IBusMember *member : membershipsOf(channel))
            atInput.push_back(member->memberName());
    });
    QObject::connect(&a.channelFactory, &IChannelFactory::busChannelCreated, [&](IBusChannel *channel) {
        for (IBusMember *member : membershipsOf(channel))
            atBus.push_back(member->memberName());
    });

    const BusChannelSet buses = a.listFactory->createBusChannels(&state, &parent);
    const QVector<IInputChannel *> inputs = a.listFactory->createInputChannels(&state, automixer, &parent);

    // 60 inputs with 25 memberships each make 1500. The size is asserted first because all_of is
    // true for an empty vector and would then prove nothing.
    ASSERT_EQ(atInput.size(), 60u * 25u);
    EXPECT_TRUE(
        std::all_of(atInput.begin(), atInput.end(), [](const QString &name) { return name.isEmpty(); }));
    ASSERT_EQ(atBus.size(), 25u * 25u);
    // The first entry comes from bus channel 1 and the last from the master, which is thus
    // announced after the other bus channels.
    EXPECT_EQ(atBus.front(), "Aux 1");
    EXPECT_EQ(atBus.back(), "Master");
    // The bus channel owns its sends: they follow its bus mode.
    QSignalSpy followed(buses.busChannels[0]->busSends()->sendAt(0),
                        &IChannelBusSend::enabledInAuxModeChanged);
    // This channel starts as an aux, so the call is a real change of mode.
    buses.busChannels[0]->setBusMode(GroupBusMode);
    EXPECT_GE(followed.count(), 1);

    // Named now, and renamed with the channel.
    const std::vector<IBusMember *> members = membershipsOf(inputs[11]);
    EXPECT_EQ(members.front()->memberName(), "Input 12");
    QSignalSpy renamed(members.front(), &IBusMember::memberNameChanged);
    // The first membership is checked by its signal and the last by its name, so the rename must
    // reach both ends of the list.
    inputs[11]->setName("Vocal");
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(members.back()->memberName(), "Vocal");
}

TEST_F(ChannelFactoryTest, RenamesOffTheChannelsThreadReachMembershipsAndBusOnItInOrder)
{
    const BusChannelSet buses = a.listFactory->createBusChannels(&state, &parent);
    const QVector<IInputChannel *> inputs = a.listFactory->createInputChannels(&state, automixer, &parent);
    const std::vector<IBusMember *> members = membershipsOf(inputs[11]);
    ASSERT_FALSE(members.empty());
    // The concrete class is needed to get at bus(), whose nameChanged is followed below.
    auto *busChannel = dynamic_cast<BusChannel *>(buses.busChannels[0]);
    ASSERT_TRUE(busChannel && busChannel->bus());

    // What reached the channels' thread, in order, and on which thread.
    std::vector<QString> told;
    // A plain bool and vector are enough, even if a slot were to run on the worker: the thread is
    // joined before either is read.
    bool elsewhere = false;
    for (IBusMember *member : members) {
        // Connected without a context object, so the lambda runs directly on whichever thread
        // emits. That is what lets currentThread() reveal an emission on the wrong thread; a
        // queued connection would hide it.
        QObject::connect(member, &IBusMember::memberNameChanged, [&, member](const QString &name) {
            elsewhere |= QThread::currentThread() != parent.thread();
            // The member's address in front of the name makes each entry tell which membership was
            // told, so the comparison also covers the order among members.
            told.push_back(QString::number(quintptr(member)) + name);
        });
    }
    QObject::connect(busChannel->bus(), &IBus::nameChanged, [&] {
        elsewhere |= QThread::currentThread() != parent.thread();
        told.push_back(QStringLiteral("bus ") + busChannel->name());
    });

    // A recall renames on a worker thread.
    std::thread renaming([&] {
        // The bus rename sits between two renames of the same input. This shows that order holds
        // across different objects and that the first input name is not skipped in favour of the
        // later one.
        inputs[11]->setName("Vocal");
        busChannel->setName("Band");
        inputs[11]->setName("Lead");
    });
    // Joined before events are processed, so anything already in told must have been delivered
    // directly from the worker.
    renaming.join();
    EXPECT_TRUE(told.empty()) << "told on the renaming thread";
    // Runs what the renames queued for this thread, which is also the thread the channels live on.
    QCoreApplication::processEvents();

    // The full sequence: each membership with the first name, then the bus, then each membership
    // again with the second name.
    std::vector<QString> expected;
    for (IBusMember *member : members)
        expected.push_back(QString::number(quintptr(member)) + "Vocal");
    expected.push_back("bus Band");
    for (IBusMember *member : members)
        expected.push_back(QString::number(quintptr(member)) + "Lead");
    EXPECT_EQ(told, expected);
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(members.back()->memberName(), "Lead");
}

TEST_F(ChannelFactoryTest, EveryChannelIsAnnouncedOnceWithDefaultsApplied)
{
    QSignalSpy inputsMade(&a.channelFactory, &IChannelFactory::inputChannelCreated);
    QSignalSpy busesMade(&a.channelFactory, &IChannelFactory::busChannelCreated);
    QSignalSpy groupsMade(&a.channelFactory, &IChannelFactory::controlGroupChannelCreated);
    QSignalSpy solosMade(&a.channelFactory, &IChannelFactory::soloChannelCreated);
    QString firstGroupName;
    QObject::connect(&a.channelFactory, &IChannelFactory::controlGroupChannelCreated,
                     [&](IControlGroupChannel *group) {
                         // Keeps the name the first group has when it is announced. If that group
                         // were still unnamed, the string would stay empty and take a later
                         // group's name, and the comparison with "CG 1" would fail.
                         if (firstGroupName.isEmpty())
                             firstGroupName = group->name();
                     });

    a.listFactory->createInputChannels(&state, automixer, &parent);
    a.listFactory->createBusChannels(&state, &parent);
    a.listFactory->createMatrixChannels(&state, &parent);
    a.listFactory->createControlGroupChannels(&state, &parent);
    a.listFactory->createSoloChannels(&state, {}, &parent);

    EXPECT_EQ(inputsMade.count(), 60);
    // The bus signal also announces the master and the matrices: 24 + 1 + 8 = 33.
    EXPECT_EQ(busesMade.count(), 24 + 1 + 8);
    EXPECT_EQ(groupsMade.count(), 10);
    EXPECT_EQ(solosMade.count(), 2);
    EXPECT_EQ(firstGroupName, "CG 1");
}

TEST_F(ChannelFactoryTest, MissingBuilderMakesNoChannel)
{
    QSignalSpy inputsMade(&a.channelFactory, &IChannelFactory::inputChannelCreated);
    QSignalSpy busesMade(&a.channelFactory, &IChannelFactory::busChannelCreated);
    // A real bus is passed, so the builder is the only thing lacking in the calls below.
    IBus *bus = a.busRepository->buses().front();
    EXPECT_EQ(a.channelFactory.createInputChannel(nullptr, 1, &state, automixer, &parent), nullptr);
    EXPECT_EQ(a.channelFactory.createBusChannel(nullptr, 1, bus, &state, &parent), nullptr);
    EXPECT_EQ(a.channelFactory.createMasterChannel(nullptr, 25, bus, &state, &parent), nullptr);
    EXPECT_EQ(a.channelFactory.createMatrixChannel(nullptr, 1, bus, &state, &parent), nullptr);
    // Registration is asked for with true, yet without a channel nothing may reach the solo
    // controller.
    EXPECT_EQ(a.channelFactory.createSoloChannel(nullptr, 1, &state, 1, {}, true, &parent), nullptr);
    EXPECT_EQ(inputsMade.count(), 0);
    EXPECT_EQ(busesMade.count(), 0);
    EXPECT_TRUE(a.soloController.added.empty());
}

} // namespace
