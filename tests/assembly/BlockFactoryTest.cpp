/*
 * Tests the factories that build a console's channel blocks, buses, sends and scopes, each called
 * directly and checked through the objects it returns, the signals it emits and the sockets it
 * asks for. A shared fixture wires real factories together over a recording socket factory, so a
 * test makes a block, then reads the recorded requests in the order they were made. Several tests
 * connect to a factory's signal before the create call, because the signal is emitted during that
 * call and listeners must already find a finished object. Fixed numbers such as addresses, socket
 * kinds and band orders are the contract being pinned. The last groups cover refusals, where a
 * missing builder, bus or index must give null and leave nothing behind.
 */
#include "assembly/blocks/DynamicsFactory.h"
#include "assembly/blocks/DynamicsProcessorFactory.h"
#include "assembly/blocks/EqualiserBandFactory.h"
#include "assembly/blocks/EqualiserBandsFactory.h"
#include "assembly/blocks/EqualiserFactory.h"
#include "assembly/blocks/InputFactory.h"
#include "assembly/blocks/InsertFactory.h"
#include "assembly/blocks/OscAddressBuilderFactory.h"
#include "assembly/blocks/OutputFactory.h"
#include "assembly/blocks/PannerFactory.h"
#include "assembly/blocks/PassbandFactory.h"
#include "assembly/blocks/ValvixFactory.h"
#include "assembly/channels/AudioReceiverFactory.h"
#include "assembly/channels/AudioSourceFactory.h"
#include "assembly/channels/BusFactory.h"
#include "assembly/channels/BusMemberFactory.h"
#include "assembly/channels/BusRepository.h"
#include "assembly/channels/ChannelBusSendFactory.h"
#include "assembly/channels/ChannelBusSendsAndMembersFactory.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/scopes/ScopeFactory.h"
#include "model/blocks/EqualiserBand.h"

#include "assembly/console/InternalSocketInfo.h"
#include "model/ConsoleState.h"
#include "model/IChannelLoadScope.h"
#include "model/IGlobalScope.h"
#include "model/addresses/ChannelOscAddressBuilder.h"
#include "model/addresses/IGraphicsEqualiserModelOscAddressBuilder.h"
#include "model/addresses/ISoloChannelOscAddressBuilder.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSendsAndMembers.h"
#include "model/blocks/IControllableDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/AudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/IBus.h"
#include "model/channels/IBusMember.h"
#include "model/channels/LCRReceiver.h"
#include "model/io/ILocalSocketFactory.h"
#include "model/meters/ILcrMeter.h"
#include "model/meters/IMeter.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include "tests/support/ModelTestDoubles.h"
#include "tests/support/RealSockets.h"
#include "tests/support/RecordingSocketFactory.h"
#include "tests/support/ScopeTestDoubles.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace OrvennaCore;
using Orvenna::Core::IAudioSource;
using Orvenna::Core::ILcrAudioSource;

namespace {

// Sorted by bus number, as the console's repository keeps them.
// Critical messages logged while it lives.
class CriticalLog
{
public:
    // Keeps the handler that was active so the destructor can put it back. Instances must
    // therefore end in the reverse order of their creation, which local variables do.
    CriticalLog() { m_previous = qInstallMessageHandler(&CriticalLog::handle); }
    ~CriticalLog() { qInstallMessageHandler(m_previous); }
    static QStringList &lines()
    {
        // Static because a Qt message handler is a plain function that carries no object. The list
        // outlives each CriticalLog, so a test clears it before counting lines.
        static QStringList logged;
        return logged;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Other message types are dropped while the log lives, since nothing is passed on to the
        // previous handler.
        if (type == QtCriticalMsg)
            lines().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

// The block factories as the composition root wires them, with real settings and meters.
class BlockFactoryTest : public testing::Test
{
protected:
    // Members are built in the order they are declared below, not in the order of this list. A
    // shared pointer such as sockets or meters must stay declared before the factories that copy
    // it, or they would copy one that has not been constructed yet.
    BlockFactoryTest()
        : settings(std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>())),
          meters(std::make_shared<MeterFactory>(std::make_shared<Orvenna::Core::MeterStore>(), true)),
          sockets(std::make_shared<RecordingSocketFactory>()),
          sources(std::make_shared<Orvenna::Core::AudioSourceFactory>(sockets)), receivers(sockets),
          inputs(meters), valvixes(meters), outputs(sources, meters), inserts(&receivers, sources, meters),
          bandFactory(meters), bandsFactory(settings, &bandFactory),
          equalisers(&bandsFactory, &passbands, meters, sources), processors(meters),
          dynamics(&processors, &passbands, meters, sockets),
          panners(std::make_shared<Orvenna::Core::PannerFactory>()), sendFactory(panners),
          busRepository(std::make_shared<BusRepository>()),
          sendsFactory(&sendFactory, busRepository, std::make_shared<BusMemberFactory>()), state(nullptr)
    {
        // QSignalSpy stores signal arguments as QVariant, so these types must be known to the
        // meta-type system before a spy records them and a test reads them back with value().
        qRegisterMetaType<DynamicsProcessorType>();
        qRegisterMetaType<IInput *>();
        qRegisterMetaType<IValvix *>();
        qRegisterMetaType<IInsert *>();
        qRegisterMetaType<IMultiBandDynamics *>();
        qRegisterMetaType<IKeyedDynamics *>();
    }

    // Makes a new builder on each call, even for a number used before, and leaves ownership with
    // the builders object. Callers never delete the result, and it stays valid until the fixture
    // goes.
    ChannelOscAddressBuilder *channelBuilder(quint16 number)
    {
        return new ChannelOscAddressBuilder(number, QStringLiteral("/channel"), &builders);
    }

    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings;
    std::shared_ptr<MeterFactory> meters;
    // The factories share this one recorder, so requests holds the sockets of everything a test
    // makes, in order. Tests that count requests rely on a fresh fixture starting with none.
    std::shared_ptr<RecordingSocketFactory> sockets;
    TestSupport::RealSockets localSockets;
    std::shared_ptr<Orvenna::Core::AudioSourceFactory> sources;
    AudioReceiverFactory receivers;
    InputFactory inputs;
    ValvixFactory valvixes;
    OutputFactory outputs;
    InsertFactory inserts;
    PassbandFactory passbands;
    EqualiserBandFactory bandFactory;
    EqualiserBandsFactory bandsFactory;
    Orvenna::Core::EqualiserFactory equalisers;
    DynamicsProcessorFactory processors;
    DynamicsFactory dynamics;
    std::shared_ptr<Orvenna::Core::PannerFactory> panners;
    ChannelBusSendFactory sendFactory;
    std::shared_ptr<BusRepository> busRepository;
    ChannelBusSendsAndMembersFactory sendsFactory;
    ConsoleState state;
    // Tests compare the address of this object with the one in each request, to show that it is
    // handed through unchanged.
    OrvennaCore::InternalSocketInfo nameSource{0, QString(), 1, nullptr};
    QObject builders;
    // Owns the blocks that tests create. It is declared last and so destroyed first, which takes
    // the blocks down while the builders, the state and the factories they were made with still
    // exist.
    QObject parent;
};

// --- Address builders ---

TEST_F(BlockFactoryTest, AddressBuildersNumberChannelsInCallOrder)
{
    // The counters belong to the factory, so a new one starts numbering afresh and the expected
    // values don't depend on other tests.
    OscAddressBuilderFactory factory(settings);
    QObject owner;

    const QStringList inputAddresses = {factory.createInputChannelBuilder(&owner)->address(),
                                        factory.createInputChannelBuilder(&owner)->address(),
                                        factory.createInputChannelBuilder(&owner)->address()};
    EXPECT_EQ(inputAddresses, QStringList({"/channel/0", "/channel/1", "/channel/2"}));

    // The kinds count separately: buses go on from 64, matrix channels from 89 and solo channels
    // from 100. The master is 88 on both calls and uses up no number, so the matrix channel made
    // after it still gets 89.
    EXPECT_EQ(factory.createBusChannelBuilder(&owner)->number(), 64);
    EXPECT_EQ(factory.createBusChannelBuilder(&owner)->number(), 65);
    EXPECT_EQ(factory.createMasterChannelBuilder(&owner)->number(), 88);
    EXPECT_EQ(factory.createMasterChannelBuilder(&owner)->number(), 88);
    EXPECT_EQ(factory.createControlGroupChannelBuilder(&owner)->number(), 0);
    EXPECT_EQ(factory.createMatrixChannelBuilder(&owner)->address(), "/channel/89");
    EXPECT_EQ(factory.createMatrixChannelBuilder(&owner)->number(), 90);
    EXPECT_EQ(factory.createSoloChannelBuilder(&owner)->address(), "/solo/100");
    EXPECT_EQ(factory.createSoloChannelBuilder(&owner)->number(), 101);
    EXPECT_EQ(factory.createGraphicEqualiserModelBuilder(&owner)->address(), "/graphiceq");
    // The input counter went on by itself.
    EXPECT_EQ(factory.createInputChannelBuilder(&owner)->number(), 3);
}

TEST_F(BlockFactoryTest, AddressBuildersAreChildrenOfTheParentGiven)
{
    OscAddressBuilderFactory factory(settings);
    // On the heap so that the test can destroy it before it ends and watch the builder go with it.
    auto *owner = new QObject;
    // QPointer turns null when its object is destroyed. The assertion after it matters, because a
    // failed cast would also give null and let the last check pass without proving ownership.
    QPointer<QObject> builder = dynamic_cast<QObject *>(factory.createInputChannelBuilder(owner));
    ASSERT_TRUE(builder);
    EXPECT_EQ(builder->parent(), owner);
    delete owner;
    EXPECT_TRUE(builder.isNull());
}

// --- Audio receivers and sources ---

TEST_F(BlockFactoryTest, StereoReceiverHasLeftAndRightSourceSockets)
{
    auto left = std::make_shared<TestMeter>(1);
    auto right = std::make_shared<TestMeter>(2);
    IAudioReceiver *receiver =
        receivers.createStereoReceiver("/fx/0", 6, &nameSource, 3, left, right, &parent);

    // The count is asserted before the two references are taken, as indexing an empty or shorter
    // list would be undefined. The left socket is requested first.
    ASSERT_EQ(sockets->requests.size(), 2u);
    const SocketRequest &l = sockets->requests[0];
    const SocketRequest &r = sockets->requests[1];
    EXPECT_TRUE(l.receiver && r.receiver);
    EXPECT_EQ(l.address, "/fx/0/leftsource");
    EXPECT_EQ(r.address, "/fx/0/rightsource");
    EXPECT_EQ(l.side, 1);
    EXPECT_EQ(r.side, 2);
    EXPECT_EQ(l.meter, left);
    EXPECT_EQ(r.meter, right);
    EXPECT_EQ(l.kind, 6);
    EXPECT_EQ(l.dataScope, 3);
    EXPECT_EQ(l.nameSource, &nameSource);
    EXPECT_EQ(receiver->parent(), &parent);
    // The receiver hands out its sides as weak pointers, so each is locked before it is compared
    // with the socket the recorder gave.
    EXPECT_EQ(receiver->leftSocket().lock(), l.socket);
    EXPECT_EQ(receiver->rightSocket().lock(), r.socket);
    EXPECT_EQ(receiver->firstSocket(), l.socket);
    // A stereo receiver answers the centre query with an expired pointer, so callers can ask any
    // receiver for a centre and test the result.
    EXPECT_TRUE(receiver->centreSocket().expired());
}

TEST_F(BlockFactoryTest, LcrReceiverModeUnroutesAndDisablesSocketsOutOfUse)
{
    LCRReceiver *receiver =
        receivers.createLcrReceiver("/solo/100/input", 8, &nameSource, 1, meters->nullMeter(),
                                    meters->nullMeter(), meters->nullMeter(), &parent);
    ASSERT_EQ(sockets->requests.size(), 3u);
    EXPECT_EQ(sockets->requests[2].address, "/solo/100/input/centersource");
    EXPECT_EQ(sockets->requests[2].side, 4);

    // Held to the end of the test. The routes are weak pointers, so if the sender could die here,
    // an expired route would not show that setMode had removed it.
    auto sender = localSockets.sender(1);
    // Both sockets are fetched and routed before the mode changes, so that there is a route for
    // the mode to remove.
    const auto right = receiver->rightSocket().lock();
    const auto centre = receiver->centreSocket().lock();
    right->routeTo(sender);
    centre->routeTo(sender);

    // Mode 0 leaves the left socket alone in use. The other two must be disabled and also lose
    // their routes, otherwise a socket out of use would still count as connected.
    receiver->setMode(0);
    EXPECT_TRUE(receiver->leftSocket().lock()->enabled());
    EXPECT_FALSE(right->enabled());
    EXPECT_FALSE(centre->enabled());
    EXPECT_TRUE(right->routedSocket().expired());
    EXPECT_TRUE(centre->routedSocket().expired());

    // Mode 2 brings right and centre back into use. Only the enabled state is expected to return
    // here, and nothing is claimed about the routes removed by mode 0.
    receiver->setMode(2);
    EXPECT_TRUE(right->enabled());
    EXPECT_TRUE(centre->enabled());
}

TEST_F(BlockFactoryTest, SourcesHaveLeftRightAndCentreSenders)
{
    auto meter = meters->createLcrMeter("/channel/88/output");
    auto source = sources->createLcrSource("/channel/88/output", 1, &nameSource, meter->left(),
                                           meter->right(), meter->center(), 3);
    // One request per side, in the order left, right, centre. The centre's side value is 4, not
    // the next number after 1 and 2.
    ASSERT_EQ(sockets->requests.size(), 3u);
    const QStringList addresses = {sockets->requests[0].address, sockets->requests[1].address,
                                   sockets->requests[2].address};
    EXPECT_EQ(addresses, QStringList({"/channel/88/output/left", "/channel/88/output/right",
                                      "/channel/88/output/center"}));
    EXPECT_EQ(sockets->requests[2].side, 4);
    EXPECT_EQ(sockets->requests[2].meter, meter->center());
    EXPECT_FALSE(sockets->requests[0].receiver);
    // The source must expose the very socket that was requested for the centre, not merely one
    // with the same address.
    EXPECT_EQ(source->centreSocket().lock(), sockets->requests[2].socket);
}

TEST_F(BlockFactoryTest, ReceiverCopiesFirstToFirstAndSecondToSecond)
{
    IAudioReceiver *target = receivers.createStereoReceiver("/a", 0, &nameSource, 3, meters->nullMeter(),
                                                            meters->nullMeter(), &parent);
    IAudioReceiver *source = receivers.createStereoReceiver("/b", 0, &nameSource, 3, meters->nullMeter(),
                                                            meters->nullMeter(), &parent);
    auto leftSender = localSockets.sender(1);
    auto rightSender = localSockets.sender(2);
    source->leftSocket().lock()->routeTo(leftSender);
    source->rightSocket().lock()->routeTo(rightSender);

    // Default flags copy no routing: the source's left socket is routed at this point, yet the
    // target's stays unrouted.
    target->copyFrom(source, Orvenna::Core::CopyFlagGroup2{});
    EXPECT_TRUE(target->leftSocket().lock()->routedSocket().expired());

    // With the first flag set, the routes are copied side by side. Different senders on left and
    // right are needed to notice a swap.
    const Orvenna::Core::CopyFlagGroup2 route{true, false};
    target->copyFrom(source, route);
    EXPECT_EQ(target->leftSocket().lock()->routedSocket().lock(), leftSender);
    EXPECT_EQ(target->rightSocket().lock()->routedSocket().lock(), rightSender);
    // A null source and copying onto itself must both return normally. There is no expectation on
    // the result, so reaching the end of the test is the check.
    target->copyFrom(nullptr, route);
    target->copyFrom(target, route);
}

// --- Input, Valvix, output ---

TEST_F(BlockFactoryTest, InputOfTheMasterHasThreeMeterParts)
{
    // The address number comes from the builder and the channel number from the create call. Here
    // the master has 88 and 25, the bus 64 and 1, so neither can stand in for the other.
    auto *master = channelBuilder(88);
    auto *bus = channelBuilder(64);
    // Connected before the inputs are made, since a signal emitted inside the create call would
    // otherwise be missed.
    QSignalSpy created(&inputs, &IInputFactory::inputCreated);

    IInput *masterInput =
        inputs.createBusInput(25, MasterChannelType, &state, master->createInputBuilder(), &parent);
    IInput *busInput = inputs.createBusInput(1, BusChannelType, &state, bus->createInputBuilder(), &parent);

    // Both inputs come from the same method, so the channel type alone decides: the master's meter
    // is an ILcrMeter, the bus's is not. The cast is how callers find out whether there is a
    // centre part.
    EXPECT_NE(std::dynamic_pointer_cast<ILcrMeter>(masterInput->meter()), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<ILcrMeter>(busInput->meter()), nullptr);
    EXPECT_EQ(masterInput->address(), "/channel/88/input");
    EXPECT_EQ(masterInput->addressNumber(), 88);
    EXPECT_EQ(masterInput->channelNumber(), 25);
    EXPECT_EQ(masterInput->parent(), &parent);
    ASSERT_EQ(created.count(), 2);
    EXPECT_EQ(created.at(0).at(0).value<IInput *>(), masterInput);
}

TEST_F(BlockFactoryTest, ValvixOfTheMasterStaysStereo)
{
    QSignalSpy created(&valvixes, &IValvixFactory::valvixCreated);
    // The same master channel whose input has a three-part meter gets a meter without a centre
    // here, so code that reads it must not assume an ILcrMeter from the channel type.
    IValvix *valvix = valvixes.createValvix(&state, channelBuilder(88)->createValvixBuilder(), 25,
                                            MasterChannelType, &parent);
    EXPECT_NE(valvix->meter(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<ILcrMeter>(valvix->meter()), nullptr);
    EXPECT_EQ(valvix->addressNumber(), 88);
    EXPECT_EQ(created.count(), 1);
}

struct OutputCase
{
    ChannelType channelType;
    // Sockets expected for the output: 2 for left and right, or 3 when there is a centre as well.
    size_t senders;
    // Storage scope expected in each of the output's socket requests.
    int dataScope;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const OutputCase &c, std::ostream *out)
{
    *out << "channel type " << int(c.channelType) << ", " << c.senders << " senders";
}

// Joins the shared fixture with a parameter, so each case runs on its own newly built factories
// and an empty request list.
class OutputFactoryTest : public BlockFactoryTest, public testing::WithParamInterface<OutputCase>
{
};

TEST_P(OutputFactoryTest, OutputIsCompleteWhenAnnounced)
{
    const OutputCase c = GetParam();
    IOutput *announced = nullptr;
    size_t sendersAtSignal = 0;
    // Runs inside createOutput. The socket count is copied at that moment because the final count
    // could not show whether the sockets came before or after the signal. A failed ASSERT leaves
    // only this lambda, so the outer test goes on with the values already stored.
    QObject::connect(&outputs, &IOutputFactory::outputCreated, [&](IOutput *output) {
        announced = output;
        sendersAtSignal = sockets->requests.size();
        ASSERT_NE(output->audioSource(), nullptr);
        ASSERT_NE(output->meter(), nullptr);
    });

    IOutput *output = outputs.createOutput(&state, channelBuilder(7)->createOutputBuilder(), 8, c.channelType,
                                           &nameSource, &parent);

    // Also fails if no signal came, as announced would still be null.
    EXPECT_EQ(announced, output);
    EXPECT_EQ(sendersAtSignal, c.senders);
    ASSERT_EQ(sockets->requests.size(), c.senders);
    auto meter = output->meter();
    // Listed in the same order as the requests, so index i pairs a meter with its socket. For
    // stereo the third entry is null and is never compared, because the loop stops after
    // c.senders.
    const std::shared_ptr<IMeter> expectedMeters[] = {
        meter->left(), meter->right(),
        c.senders == 3 ? std::dynamic_pointer_cast<ILcrMeter>(meter)->center() : nullptr};
    for (size_t i = 0; i < c.senders; ++i) {
        const SocketRequest &request = sockets->requests[i];
        EXPECT_FALSE(request.receiver);
        EXPECT_EQ(request.kind, 1);
        EXPECT_EQ(request.dataScope, c.dataScope);
        EXPECT_EQ(request.meter, expectedMeters[i]);
        EXPECT_TRUE(request.address.startsWith("/channel/7/output/"));
    }
    EXPECT_EQ(output->audioSource()->firstSocket().lock(), sockets->requests[0].socket);
}

// Only the master has a third sender, and only the solo channel is SessionOnly. The input channel
// is the plain case, with two senders stored per snapshot.
INSTANTIATE_TEST_SUITE_P(ByChannelType, OutputFactoryTest,
                         testing::Values(OutputCase{InputChannelType, 2, PerSnapshot},
                                         OutputCase{MasterChannelType, 3, PerSnapshot},
                                         OutputCase{SoloChannelType, 2, SessionOnly}));

// --- Inserts ---

struct InsertCase
{
    // Chooses the builder and is also the insert ID expected back from the finished insert.
    int index;
    ChannelType channelType;
    int insertType;
    int kind;
    int dataScope;
    // Counts one direction only. The return and the send each have this many, so a stereo insert
    // requests 2 * 2 = 4 sockets and the master's 2 * 3 = 6.
    size_t socketsPerSide;
};

void PrintTo(const InsertCase &c, std::ostream *out)
{
    *out << "insert " << c.index << " of channel type " << int(c.channelType);
}

class InsertFactoryTest : public BlockFactoryTest, public testing::WithParamInterface<InsertCase>
{
};

TEST_P(InsertFactoryTest, InsertKindScopeAndSockets)
{
    const InsertCase c = GetParam();
    auto *channel = channelBuilder(5);
    // Index 0 and 1 take the first and second builder, and any other value falls through to the
    // third.
    IInsertOscAddressBuilder *builder = c.index == 0   ? channel->createFirstInsertBuilder()
                                        : c.index == 1 ? channel->createSecondInsertBuilder()
                                                       : channel->createThirdInsertBuilder();
    QSignalSpy created(&inserts, &IInsertFactory::insertCreated);

    IInsert *insert = inserts.createInsert(&state, builder, 6, c.channelType, &nameSource, &parent);

    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->insertType(), c.insertType);
    EXPECT_EQ(insert->insertId(), c.index);
    EXPECT_EQ(insert->dataScope(), c.dataScope);
    EXPECT_EQ(insert->address(), builder->address());
    ASSERT_EQ(sockets->requests.size(), 2 * c.socketsPerSide);
    // Half of the requests must be receivers, for the return, and the rest senders. The total
    // alone would also be right if all were of one sort.
    size_t receiverCount = 0;
    for (const SocketRequest &request : sockets->requests) {
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.dataScope, c.dataScope);
        EXPECT_EQ(request.meter, meters->nullMeter());
        EXPECT_EQ(request.nameSource, &nameSource);
        receiverCount += request.receiver ? 1 : 0;
    }
    EXPECT_EQ(receiverCount, c.socketsPerSide);
    ASSERT_NE(insert->returnReceiver(), nullptr);
    // Sockets are looked up by address, so the test does not depend on whether the return or the
    // send is made first.
    EXPECT_EQ(insert->returnReceiver()->leftSocket().lock(),
              sockets->find(builder->address() + "/leftsource")->socket);
    ASSERT_NE(insert->sendSource(), nullptr);
    EXPECT_EQ(insert->sendSource()->firstSocket().lock(),
              sockets->find(builder->address() + "/left")->socket);
    // Compares two truth values, so it checks both ways: a centre must exist in the three-socket
    // case and must be absent in the others.
    EXPECT_EQ(c.socketsPerSide == 3, sockets->find(builder->address() + "/center") != nullptr);
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.at(0).at(0).value<IInsert *>(), insert);
}

// Kind follows the index: 2, 3 and 12 for index 0, 1 and 2. The channel type sets the rest, with
// SessionOnly for solo and a third socket per side for the master.
INSTANTIATE_TEST_SUITE_P(
    ByIndexAndChannel, InsertFactoryTest,
    testing::Values(InsertCase{0, InputChannelType, 0, 2, PerSnapshot, 2},
                    InsertCase{1, InputChannelType, 1, 3, PerSnapshot, 2},
                    // The recording insert is kept in the current record only, on any channel.
                    InsertCase{2, InputChannelType, 2, 12, SessionOnly, 2},
                    InsertCase{0, SoloChannelType, 0, 2, SessionOnly, 2},
                    InsertCase{1, SoloChannelType, 1, 3, SessionOnly, 2},
                    InsertCase{0, MasterChannelType, 0, 2, PerSnapshot, 3},
                    InsertCase{1, BusChannelType, 1, 3, PerSnapshot, 2}));

// A builder that reports whatever index it is given, so that the factory can be tried with values
// beyond the three inserts a channel has builders for.
class FixedInsertBuilder : public IInsertOscAddressBuilder
{
public:
    explicit FixedInsertBuilder(quint8 index) : m_index(index) {}
    quint16 number() const override { return 0; }
    QString address() const override { return QStringLiteral("/channel/0/insert/%1").arg(m_index); }
    quint8 insertIndex() const override { return m_index; }
    IOscAddressBuilder *createInsertLeafBuilder() override { return nullptr; }

private:
    quint8 m_index;
};

TEST_F(BlockFactoryTest, UnhandledInsertIndexMakesNothing)
{
    CriticalLog log;
    // Lines from an earlier test in the same process would still be there and upset the count
    // below.
    CriticalLog::lines().clear();
    QSignalSpy created(&inserts, &IInsertFactory::insertCreated);
    // Compared again after the calls, so that a half-built insert left under the parent would
    // show.
    const int childrenBefore = parent.children().size();

    // 3 is the first value after the handled indexes 0 to 2, and 255 is the largest a quint8 can
    // hold.
    for (quint8 index : {quint8(3), quint8(255)}) {
        FixedInsertBuilder builder(index);
        EXPECT_EQ(inserts.createInsert(&state, &builder, 1, InputChannelType, &nameSource, &parent), nullptr);
    }

    EXPECT_EQ(created.count(), 0);
    EXPECT_TRUE(sockets->requests.empty());
    EXPECT_EQ(parent.children().size(), childrenBefore);
    // One critical message for each refused index, hence 2. It is asserted because the next line
    // reads the first entry.
    ASSERT_EQ(CriticalLog::lines().size(), 2);
    EXPECT_THAT(CriticalLog::lines().at(0).toStdString(), testing::HasSubstr("Unhandled insert ID"));
}

TEST_F(BlockFactoryTest, InsertAndSendAreCompleteWhenAnnounced)
{
    // Starts false and is set only by the signal, so the check after the call fails both for an
    // incomplete insert and for a signal that never came.
    bool insertComplete = false;
    QObject::connect(&inserts, &IInsertFactory::insertCreated, [&](IInsert *insert) {
        insertComplete = !insert->address().isEmpty() && insert->returnReceiver() &&
                         insert->returnReceiver()->firstSocket() && insert->sendSource() &&
                         !insert->sendSource()->secondSocket().expired();
    });
    inserts.createInsert(&state, channelBuilder(2)->createSecondInsertBuilder(), 3, InputChannelType,
                         &nameSource, &parent);
    EXPECT_TRUE(insertComplete);

    // Fills the shared repository, which the send below needs for its bus. The factory itself can
    // be a temporary, since the buses belong to parent.
    BusFactory(settings, busRepository).createBuses(&parent);
    bool sendComplete = false;
    QObject::connect(&sendFactory, &IChannelBusSendFactory::channelBusSendCreated,
                     [&](IChannelBusSend *send) {
                         sendComplete = send->address() == "/channel/2/bussend/24" && send->panner() &&
                                        send->busNumber() == 24;
                     });
    // The last bus in the repository is number 24, and the builder is asked for the same number,
    // so the address and the bus number in the handler agree.
    sendFactory.createChannelBusSend(channelBuilder(2)->createBusSendsBuilder()->createBusSendBuilder(24),
                                     busRepository->buses().last(), &state, 3, InputChannelType, &parent);
    EXPECT_TRUE(sendComplete);
    // Without a bus there is nothing to send to, so null comes back even though a builder was
    // given.
    EXPECT_EQ(sendFactory.createChannelBusSend(channelBuilder(2)->createPannerBuilder(), nullptr, &state, 3,
                                               InputChannelType, &parent),
              nullptr);
}

// --- Equaliser ---

TEST_F(BlockFactoryTest, BandsPermitTypesByIndex)
{
    using Types = QVector<EqualiserBandType>;
    // The first and last bands may also be shelves, the middle two only bells. The order within
    // each list is compared too, so BellBand must come first.
    EXPECT_EQ(EqualiserBand::allowedTypesFor(0), Types({BellBand, LowShelfBand}));
    EXPECT_EQ(EqualiserBand::allowedTypesFor(1), Types({BellBand}));
    EXPECT_EQ(EqualiserBand::allowedTypesFor(2), Types({BellBand}));
    EXPECT_EQ(EqualiserBand::allowedTypesFor(3), Types({BellBand, HighShelfBand}));
    // An index past the last band gives an empty list, so a caller must be ready for a band with
    // no permitted type.
    EXPECT_EQ(EqualiserBand::allowedTypesFor(4), Types());
}

TEST_F(BlockFactoryTest, EqualiserIsCompleteWhenAnnounced)
{
    // Each entry joins the address and name as they were at the signal. Band 0 gives
    // "/channel/3/eq/band/0 A", which would lack its letter if the name were set afterwards.
    QStringList bandsAnnounced;
    QObject::connect(&bandFactory, &IEqualiserBandFactory::equaliserBandCreated, [&](IEqualiserBand *band) {
        // Defaults come before the signal.
        bandsAnnounced.append(band->address() + " " + band->name());
    });
    bool completeAtSignal = false;
    QObject::connect(&equalisers, &Orvenna::Core::IEqualiserFactory::equaliserCreated,
                     [&](IEqualiser *equaliser) {
                         // The equaliser is announced last, once its four bands, its passband and
                         // its side source are in place.
                         completeAtSignal = equaliser->bands().size() == 4 && equaliser->passband() &&
                                            equaliser->outputSource();
                     });

    IEqualiser *equaliser = equalisers.createEqualiser(channelBuilder(3)->createEqualiserBuilder(), &state, 4,
                                                       InputChannelType, &nameSource, &parent);

    EXPECT_TRUE(completeAtSignal);
    EXPECT_EQ(bandsAnnounced, QStringList({"/channel/3/eq/band/0 A", "/channel/3/eq/band/1 B",
                                           "/channel/3/eq/band/2 C", "/channel/3/eq/band/3 D"}));
    ASSERT_EQ(equaliser->bands().size(), 4);
    for (quint8 i = 0; i < 4; ++i) {
        EXPECT_EQ(equaliser->band(i)->bandNumber(), i);
        EXPECT_NE(equaliser->band(i)->meter(), nullptr);
        // Each band needs a meter of its own kind, not the shared placeholder that the side source
        // is given.
        EXPECT_NE(equaliser->band(i)->meter(), meters->nullMeter());
    }
    EXPECT_EQ(equaliser->passband()->passbandType(), ChannelFiltersPassband);

    // The side source: never stored, placeholder meters.
    ASSERT_EQ(sockets->requests.size(), 2u);
    for (const SocketRequest &request : sockets->requests) {
        EXPECT_EQ(request.kind, 13);
        EXPECT_EQ(request.dataScope, NeverBound);
        EXPECT_EQ(request.meter, meters->nullMeter());
    }
    EXPECT_EQ(sockets->requests[0].address, "/channel/3/eq/left");
}

TEST_F(BlockFactoryTest, BandCountComesFromTheSettings)
{
    EXPECT_EQ(settings->equaliserBandCount(), 4);
    // Called directly, without an equaliser around it, to show that the number of bands is settled
    // here. A count of 4 gives band numbers 0 to 3.
    const auto bands = bandsFactory.createBands(channelBuilder(0)->createEqualiserBuilder(), &state, 1,
                                                InputChannelType, &parent);
    ASSERT_EQ(bands.size(), 4);
    EXPECT_EQ(bands[3]->bandNumber(), 3);
}

// --- Dynamics ---

TEST_F(BlockFactoryTest, MultiBandDynamicsTakesBands0Then2Then1)
{
    // Collects band indexes as the processors are announced, which records the order of their
    // creation.
    QList<quint16> announcedBands;
    QObject::connect(&processors, &IDynamicsProcessorFactory::dynamicsProcessorCreated,
                     [&](IDynamicsProcessor *processor) { announcedBands.append(processor->bandIndex()); });
    QSignalSpy created(&dynamics, &IDynamicsFactory::multibandDynamicsCreated);

    IMultiBandDynamics *block = dynamics.createMultiBandDynamics(
        &state, 2, InputChannelType, channelBuilder(1)->createDynamicsBuilder(), &parent);

    EXPECT_EQ(announcedBands, QList<quint16>({0, 2, 1}));
    // Position and band index are not the same thing: the second processor handles band 2 and the
    // third band 1. Code that goes from one to the other must read bandIndex().
    EXPECT_EQ(block->firstProcessor()->bandIndex(), 0);
    EXPECT_EQ(block->secondProcessor()->bandIndex(), 2);
    EXPECT_EQ(block->thirdProcessor()->bandIndex(), 1);
    EXPECT_EQ(block->firstProcessor()->dynamicsType(), MultiBandDynamicsType);
    EXPECT_EQ(block->passband()->passbandType(), MultiBandFiltersPassband);
    EXPECT_EQ(block->address(), "/channel/1/dynamics");
    EXPECT_EQ(block->addressNumber(), 1);
    EXPECT_FALSE(block->meter().expired());
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.at(0).at(0).value<IMultiBandDynamics *>(), block);
}

TEST_F(BlockFactoryTest, KeyInputFollowsTheSideChainSwitchFromTheStart)
{
    QSignalSpy created(&dynamics, &IDynamicsFactory::keyedDynamicsCreated);
    IKeyedDynamics *block = dynamics.createKeyedDynamics(
        &state, 2, InputChannelType, channelBuilder(1)->createDynamicsBuilder(), &nameSource, &parent);

    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(block->processor()->dynamicsType(), KeyedDynamicsType);
    // The keyed processor uses index 3, after the 0 to 2 of the multi-band processors.
    EXPECT_EQ(block->processor()->bandIndex(), 3);
    EXPECT_EQ(block->passband()->passbandType(), KeyFiltersPassband);
    ASSERT_EQ(sockets->requests.size(), 1u);
    const SocketRequest &key = sockets->requests[0];
    EXPECT_TRUE(key.receiver);
    EXPECT_EQ(key.kind, 4);
    // The key input's address is built on the processor's address, not on the block's.
    EXPECT_EQ(key.address, block->processor()->address() + "/keyinput");
    EXPECT_EQ(key.side, 3);
    EXPECT_EQ(key.dataScope, PerSnapshot);
    EXPECT_EQ(key.meter, meters->nullMeter());

    const auto socket = block->keyInput().lock();
    ASSERT_EQ(socket, key.socket);
    // The checks below count on the side chain being off at first, so the test stops here if it is
    // not.
    ASSERT_FALSE(block->sideChainEnabled());
    // The socket must be disabled before the switch has ever been touched. Following later changes
    // alone would not be enough, as no change has happened yet.
    EXPECT_FALSE(socket->enabled());
    block->setSideChainEnabled(true);
    EXPECT_TRUE(socket->enabled());
    block->setSideChainEnabled(false);
    EXPECT_FALSE(socket->enabled());
}

struct MeterCase
{
    // Set first, so that moving to the second type is a real change whatever type a new processor
    // starts with.
    DynamicsProcessorType from;
    DynamicsProcessorType to;
    // Meter value expected after the change, at one end or the other of the 0 to 255 range of a
    // uchar.
    uchar level;
};

void PrintTo(const MeterCase &c, std::ostream *out)
{
    *out << "dynamics type " << int(c.from) << " to " << int(c.to);
}

class ProcessorMeterTest : public BlockFactoryTest, public testing::WithParamInterface<MeterCase>
{
};

TEST_P(ProcessorMeterTest, ProcessorTypeSetsTheMeter)
{
    const MeterCase c = GetParam();
    auto *builder = channelBuilder(0)->createDynamicsBuilder()->createBand3ProcessorBuilder();
    IControllableDynamicsProcessor *processor =
        processors.createDynamicsProcessor(&state, builder, 1, InputChannelType, KeyedDynamicsType, &parent);
    // The processor gives out its meter weakly. Locking it once keeps the same meter alive through
    // both type changes.
    const auto meter = processor->meter().lock();
    ASSERT_NE(meter, nullptr);

    processor->setProcessorType(c.from);
    processor->setProcessorType(c.to);
    // Confirms that the new type was accepted, since the meter value would mean nothing if the
    // processor had kept the old one.
    ASSERT_EQ(processor->processorType(), c.to);
    EXPECT_EQ(meter->value(), c.level);
}

// The new type decides the level: gate and off set 0, while the compressor, ducker, keyed
// compressor and de-esser set 255. Compressor to gate gives 0 and gate to compressor gives 255, so
// the pair covers both directions.
INSTANTIATE_TEST_SUITE_P(ByType, ProcessorMeterTest,
                         testing::Values(MeterCase{CompressorProcessor, GateProcessor, 0},
                                         MeterCase{CompressorProcessor, OffProcessor, 0},
                                         MeterCase{GateProcessor, CompressorProcessor, 255},
                                         MeterCase{OffProcessor, DuckerProcessor, 255},
                                         MeterCase{OffProcessor, KeyedCompressorProcessor, 255},
                                         MeterCase{GateProcessor, DeEsserProcessor, 255}));

// --- Buses, sends and memberships ---

TEST_F(BlockFactoryTest, BusesAreAuxGroupThenMasterAndMatrix)
{
    BusFactory factory(settings, busRepository);
    factory.createBuses(&parent);

    const auto &buses = busRepository->buses();
    // 24 aux or group buses, numbered 0 to 23, and the master after them as number 24. Position in
    // this list equals bus number, which other tests use to pick a bus.
    ASSERT_EQ(buses.size(), 25);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(buses[i]->busNumber(), i);
        EXPECT_EQ(buses[i]->busKind(), AuxOrGroupBusKind);
    }
    EXPECT_EQ(buses[24]->busNumber(), 24);
    EXPECT_EQ(buses[24]->busKind(), MasterBusKind);
    // Matrix buses have a list of their own and start again at 0. Number 7 therefore exists in
    // both lists, and a bus number is only unique together with its kind.
    const auto &matrix = busRepository->matrixBuses();
    ASSERT_EQ(matrix.size(), 8);
    EXPECT_EQ(matrix[7]->busNumber(), 7);
    EXPECT_EQ(matrix[7]->busKind(), MatrixBusKind);
    EXPECT_EQ(buses[0]->parent(), &parent);
}

TEST_F(BlockFactoryTest, OneSendAndMembershipPerBusInRepositoryOrder)
{
    // Must come before the sends, which are made one for each bus found in the repository.
    BusFactory(settings, busRepository).createBuses(&parent);
    QList<IChannelBusSend *> announced;
    QObject::connect(&sendFactory, &IChannelBusSendFactory::channelBusSendCreated,
                     [&](IChannelBusSend *send) { announced.append(send); });

    IChannelBusSendsAndMembers *sends = sendsFactory.createSendsAndMembers(
        channelBuilder(0)->createBusSendsBuilder(), &state, 1, InputChannelType, &parent);

    // Both sizes are asserted because the loop indexes the two lists up to 24.
    ASSERT_EQ(sends->sendCount(), 25);
    ASSERT_EQ(announced.size(), 25);
    for (quint16 i = 0; i < 25; ++i) {
        IChannelBusSend *send = sends->sendAt(i);
        // Three orders must agree: that of the signals, that of sendAt and that of the bus
        // numbers. Send 7, for example, is the eighth announced and has the address
        // "/channel/0/bussend/7".
        EXPECT_EQ(send, announced[i]);
        EXPECT_EQ(send->busNumber(), i);
        EXPECT_EQ(send->address(), QStringLiteral("/channel/0/bussend/%1").arg(i));
        ASSERT_NE(send->panner(), nullptr);
        // No bus has a channel yet.
        EXPECT_EQ(send->panner()->parentId(), 0);
        EXPECT_EQ(send->panner()->panType(), 1);
        // Making the sends also enters a member on each bus. It is exactly one, since only one
        // channel has been given sends here.
        EXPECT_EQ(busRepository->buses()[i]->members().size(), 1);
    }
    int memberships = 0;
    sends->forEachMembership([&](IBusMember *) { ++memberships; });
    EXPECT_EQ(memberships, 25);
}

TEST_F(BlockFactoryTest, MemberPassesOnItsSendsChanges)
{
    BusFactory(settings, busRepository).createBuses(&parent);
    // Index 3 is also bus number 3, the same number the send's builder is made with.
    IBus *bus = busRepository->buses()[3];
    IChannelBusSend *send =
        sendFactory.createChannelBusSend(channelBuilder(0)->createBusSendsBuilder()->createBusSendBuilder(3),
                                         bus, &state, 1, InputChannelType, &parent);
    IBusMember *member = BusMemberFactory().createBusMember(send, bus, &parent);
    ASSERT_NE(member, nullptr);
    // Creating the member is enough to enter it on the bus, with no separate call to add it.
    EXPECT_TRUE(bus->members().contains(member));

    QSignalSpy enabled(member, &IBusMember::enabledChanged);
    QSignalSpy gain(member, &IBusMember::gainChanged);
    QSignalSpy position(member, &IBusMember::memberPositionChanged);
    // Spies on the send as well, so the member's signals can be compared with what the send really
    // emitted.
    QSignalSpy sendEnabled(send, &IChannelBusSend::enabledChanged);
    QSignalSpy sendGain(send, &IChannelBusSend::gainChanged);
    QSignalSpy sendPosition(send, &IChannelBusSend::busSendPositionChanged);
    // The opposite of the current value is set, so that there is a change whatever the default is.
    send->setEnabled(!send->enabled());
    send->setGain(-6.0f);
    send->setPosition(send->position() == PreFade ? PostFade : PreFade);
    // The send may report the switch more than once, so the member is held to the same count
    // instead of a fixed one. At least one is required, or 0 and 0 would match and prove nothing.
    ASSERT_GE(sendEnabled.count(), 1);
    EXPECT_EQ(enabled.count(), sendEnabled.count());
    ASSERT_EQ(sendGain.count(), 1);
    ASSERT_EQ(gain.count(), 1);
    EXPECT_FLOAT_EQ(gain.at(0).at(0).toFloat(), -6.0f);
    ASSERT_EQ(sendPosition.count(), 1);
    EXPECT_EQ(position.count(), 1);

    // A member ties a send to a bus, so it is refused when either is null.
    EXPECT_EQ(BusMemberFactory().createBusMember(nullptr, bus, &parent), nullptr);
    EXPECT_EQ(BusMemberFactory().createBusMember(send, nullptr, &parent), nullptr);
}

// --- Scopes ---

TEST_F(BlockFactoryTest, ScopesTakeTheChannelTypeOr80)
{
    std::vector<int> made;
    // The factory is given two callables and does the choosing itself: which type to ask for, in
    // what order, and which scope goes where. The first one records each type it receives.
    ScopeFactory factory(
        [&](int type, QObject *owner) -> IChannelLoadScope * {
            made.push_back(type);
            return new ChannelLoadScope(type, owner);
        },
        [](IChannelLoadScope *a, IChannelLoadScope *b, IChannelLoadScope *c, IChannelLoadScope *d,
           IChannelLoadScope *e, QObject *owner) -> IGlobalScope * {
            // The factory passes scopes by interface, but GlobalScope takes the concrete class.
            // The unchecked cast is valid because the first callable makes nothing but
            // ChannelLoadScope objects.
            auto scope = [](IChannelLoadScope *given) { return static_cast<ChannelLoadScope *>(given); };
            return new GlobalScope(scope(a), scope(b), scope(c), scope(d), scope(e), owner);
        });

    // Types 0 to 4 pass through unchanged. 5, 6 and -1 lie outside that range and each become 80.
    for (int type : {0, 1, 2, 3, 4, 5, -1, 6})
        factory.createChannelLoadScope(type, &parent);
    EXPECT_EQ(made, std::vector<int>({0, 1, 2, 3, 4, 80, 80, 80}));
    EXPECT_EQ(factory.createChannelLoadScope(5, &parent)->parent(), &parent);

    made.clear();
    IGlobalScope *global = factory.createGlobalScope(&parent);
    // The global scope asks for types 5 and 6 as they are, so it does not go through the
    // replacement by 80 that applies to single scopes.
    EXPECT_EQ(made, std::vector<int>({2, 4, 6, 5, 0}));
    std::vector<int> given;
    // Reads the scopes back by role. The kinds come in a different order from their creation, so a
    // scope handed over in the wrong position shows up as a wrong number.
    for (IChannelLoadScope *scope :
         {global->inputChannelScope(), global->channelKind5Scope(), global->channelKind6Scope(),
          global->matrixChannelScope(), global->controlGroupChannelScope()}) {
        given.push_back(scope->kind());
        EXPECT_EQ(scope->parent(), &parent);
    }
    EXPECT_EQ(given, std::vector<int>({0, 5, 6, 4, 2}));
    EXPECT_EQ(global->parent(), &parent);
}

TEST_F(BlockFactoryTest, ScopeFactoryWithoutConstructorsMakesNothing)
{
    // Both callables are empty. The factory has to test them before use, as calling an empty
    // std::function throws.
    ScopeFactory factory({}, {});
    EXPECT_EQ(factory.createChannelLoadScope(0, &parent), nullptr);
    EXPECT_EQ(factory.createGlobalScope(&parent), nullptr);
}

TEST_F(BlockFactoryTest, MissingBuilderMakesNothing)
{
    // A solo channel's builder has no Valvix, recording insert or bus sends.
    QSignalSpy valvixCreated(&valvixes, &IValvixFactory::valvixCreated);
    // Each factory must look at the builder first and return null, before it makes anything. A
    // channel type that lacks a block can then pass null through without a special case.
    EXPECT_EQ(valvixes.createValvix(&state, nullptr, 1, SoloChannelType, &parent), nullptr);
    EXPECT_EQ(inserts.createInsert(&state, nullptr, 1, SoloChannelType, &nameSource, &parent), nullptr);
    EXPECT_EQ(sendsFactory.createSendsAndMembers(nullptr, &state, 1, SoloChannelType, &parent), nullptr);
    EXPECT_EQ(inputs.createInput(1, SoloChannelType, &state, nullptr, &parent), nullptr);
    EXPECT_EQ(outputs.createOutput(&state, nullptr, 1, SoloChannelType, &nameSource, &parent), nullptr);
    EXPECT_EQ(equalisers.createEqualiser(nullptr, &state, 1, SoloChannelType, &nameSource, &parent), nullptr);
    EXPECT_EQ(dynamics.createMultiBandDynamics(&state, 1, SoloChannelType, nullptr, &parent), nullptr);
    EXPECT_EQ(dynamics.createKeyedDynamics(&state, 1, SoloChannelType, nullptr, &nameSource, &parent),
              nullptr);
    EXPECT_EQ(panners->createPanner(nullptr, &state, 1, 1, SoloChannelType, 0, &parent), nullptr);
    // The refusals must leave no trace: no signal from the Valvix factory, no socket requested and
    // no child added. The parent can be checked for being empty because nothing else was made in
    // this test.
    EXPECT_EQ(valvixCreated.count(), 0);
    EXPECT_TRUE(sockets->requests.empty());
    EXPECT_TRUE(parent.children().isEmpty());
}

// --- Passband and panner ---

TEST_F(BlockFactoryTest, PassbandAndPanner)
{
    // The passband type is given by the caller and not derived from the builder, here the upper
    // filters of a dynamics block. Channel number 9 is likewise independent of address number 72.
    IPassband *filters = passbands.createPassband(
        &state, KeyFiltersPassband, 9, BusChannelType,
        channelBuilder(72)->createDynamicsBuilder()->createUpperFiltersBuilder(), &parent);
    EXPECT_EQ(filters->passbandType(), KeyFiltersPassband);
    EXPECT_EQ(filters->channelNumber(), 9);
    EXPECT_EQ(filters->parent(), &parent);

    Orvenna::Core::IPanner *panner = panners->createPanner(channelBuilder(72)->createPannerBuilder(), &state,
                                                           9, 9, BusChannelType, 0, &parent);
    EXPECT_EQ(panner->parentId(), 9);
    EXPECT_EQ(panner->addressNumber(), 72);
    EXPECT_EQ(panner->channelNumber(), 9);
    // A panner made directly for a channel has pan type 0, unlike those made for bus sends, which
    // have 1.
    EXPECT_EQ(panner->panType(), 0);
}

} // namespace
