/*
 * Runs the factories for graphic equalisers, effects, spectrum analysers, matrix inputs, generator
 * sockets and snapshot lists against real meters and buses and a recording socket factory. A case
 * calls a factory, then finds the recorded socket requests by address and compares them with what
 * the created object holds. Numbers passed to sockets, display numbers and names follow different
 * counting rules, which the cases pin down. Signal handlers check that objects are complete when
 * announced. The closing cases cover factories that lack a collaborator and must create nothing.
 */
#include "assembly/blocks/EffectFactory.h"
#include "assembly/blocks/EffectListFactory.h"
#include "assembly/blocks/GraphicEqualiserFactory.h"
#include "assembly/blocks/GraphicEqualiserModelFactory.h"
#include "assembly/blocks/MatrixInputFactory.h"
#include "assembly/blocks/MatrixInputListFactory.h"
#include "assembly/blocks/OscAddressBuilderFactory.h"
#include "assembly/blocks/SignalGeneratorFactory.h"
#include "assembly/blocks/SpectrumAnalyzerFactory.h"
#include "assembly/channels/AudioReceiverFactory.h"
#include "assembly/channels/AudioSourceFactory.h"
#include "assembly/channels/BusMemberFactory.h"
#include "assembly/channels/BusRepository.h"
#include "assembly/channels/MatrixBusSendFactory.h"
#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/EffectInternalSocketInfo.h"
#include "assembly/console/InternalSocketInfo.h"
#include "assembly/gangs/GangControllerFactory.h"
#include "assembly/snapshots/SnapshotDataListFactory.h"

#include "model/ConsoleState.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"
#include "model/channels/Bus.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/IBusMember.h"
#include "model/effects/IEffect.h"
#include "model/meters/ISpectrumAnalyzer.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"

#include "tests/assembly/SessionTestDoubles.h"
#include "tests/support/ModelTestDoubles.h"
#include "tests/support/RecordingSocketFactory.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <numeric>

using namespace OrvennaCore;

namespace {

// Also records the signal generator's sockets.
class GeneratorRecordingSocketFactory : public RecordingSocketFactory
{
public:
    struct GeneratorRequest
    {
        int generatorIndex;
        int nameNumber;
        int displayNumber;
        QString address;
        std::shared_ptr<ISenderSocket> socket;
    };

    // Delegates to the base class first and keeps the very socket it returned, so a test can
    // compare the factory's result with it by identity. Requests are appended, so their position
    // in the list is the order of the calls.
    std::shared_ptr<ISenderSocket> createSignalGeneratorSenderSocket(int generatorIndex, int nameNumber,
                                                                     int displayNumber,
                                                                     const QString &address) override
    {
        auto socket = RecordingSocketFactory::createSignalGeneratorSenderSocket(generatorIndex, nameNumber,
                                                                                displayNumber, address);
        generators.push_back({generatorIndex, nameNumber, displayNumber, address, socket});
        return socket;
    }

    std::vector<GeneratorRequest> generators;
};

// The console-wide factories as the composition root wires them, over real meters, buses,
// bus members, gang controllers and block factories.
class ConsoleWideFactoryTest : public testing::Test
{
protected:
    // Several factories take the address of another member, for example &equalisers or
    // &matrixSends. Members are initialised in the order of their declaration, so the initialiser
    // list follows that order and a new factory must be declared after what it uses.
    ConsoleWideFactoryTest()
        : settings(std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DesktopConsoleInfo>())),
          store(std::make_shared<Orvenna::Core::MeterStore>()),
          meters(std::make_shared<MeterFactory>(store, true)),
          sockets(std::make_shared<GeneratorRecordingSocketFactory>()),
          sources(std::make_shared<Orvenna::Core::AudioSourceFactory>(sockets)), receivers(sockets),
          busRepository(std::make_shared<BusRepository>()), addressBuilders(settings),
          equalisers(meters, sockets, std::make_shared<GangControllerFactory>(), nullptr),
          equaliserModels(&equalisers, settings, &addressBuilders),
          effects(&receivers, sources, meters, nullptr), effectLists(&effects, settings),
          analysers(meters, sockets, nullptr), matrixInputs(busRepository, &matrixSends, sockets, meters,
                                                            std::make_shared<BusMemberFactory>(), nullptr),
          matrixInputLists(&matrixInputs, settings), generator(sockets), state(nullptr)
    {
        // QSignalSpy stores signal arguments as QVariant and needs these pointer types registered
        // to record them.
        qRegisterMetaType<IGraphicEqualiser *>();
        qRegisterMetaType<IEffect *>();
        qRegisterMetaType<IMatrixInput *>();
    }

    // Matrix buses 0 .. count - 1, added in reverse so the repository's order shows.
    QVector<IBus *> addMatrixBuses(int count)
    {
        // With a count of 3 the repository receives 2, 1, 0 while the returned list reads 0, 1, 2,
        // so index b in a test is bus number b. The buses belong to the fixture's parent object.
        QVector<IBus *> buses;
        for (int number = count - 1; number >= 0; --number) {
            auto *bus = new Bus(quint16(number), MatrixBusKind, &parent);
            busRepository->addMatrixBus(bus);
            buses.prepend(bus);
        }
        return buses;
    }

    // The store is keyed by the hash of the address with a fixed seed of 0. A meter found here was
    // therefore registered under exactly the key that belongs to this address.
    std::shared_ptr<IMeter> storedMeter(const QString &address) const
    {
        return store->find(qHash(address, 0)).lock();
    }

    // Gives null both for a missing request and for a name source of another type, so one check in
    // the caller covers both.
    static InternalSocketInfo *fixedNameSource(const SocketRequest *request)
    {
        return request ? dynamic_cast<InternalSocketInfo *>(request->nameSource) : nullptr;
    }

    // The order of these members matters twice. They are built from top to bottom, which the
    // constructor relies on, and destroyed in reverse, so the parent goes first and deletes its
    // children while the factories, the state and the stores are still alive.
    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings;
    std::shared_ptr<Orvenna::Core::MeterStore> store;
    std::shared_ptr<MeterFactory> meters;
    std::shared_ptr<GeneratorRecordingSocketFactory> sockets;
    std::shared_ptr<Orvenna::Core::AudioSourceFactory> sources;
    AudioReceiverFactory receivers;
    std::shared_ptr<BusRepository> busRepository;
    OscAddressBuilderFactory addressBuilders;
    GraphicEqualiserFactory equalisers;
    GraphicEqualiserModelFactory equaliserModels;
    EffectFactory effects;
    EffectListFactory effectLists;
    SpectrumAnalyzerFactory analysers;
    MatrixBusSendFactory matrixSends;
    MatrixInputFactory matrixInputs;
    MatrixInputListFactory matrixInputLists;
    Orvenna::Core::SignalGeneratorFactory generator;
    ConsoleState state;
    QObject parent;
};

// --- Graphic equalisers ---

TEST_F(ConsoleWideFactoryTest, ModelHoldsSixteenEqualisersNamedGeq1To16)
{
    IGraphicEqualiserModel *model = equaliserModels.createGraphicEqualiserModel(&state, &parent);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->address(), "/graphiceq");
    EXPECT_EQ(model->parent(), &parent);
    ASSERT_EQ(model->equaliserCount(), 16);

    for (int g = 0; g < 16; ++g) {
        SCOPED_TRACE(g);
        IGraphicEqualiser *equaliser = model->equaliserAt(g);
        ASSERT_NE(equaliser, nullptr);
        // Addresses and numbers count from 0 while names and display numbers count from 1: the
        // equaliser at index 0 lives at /graphiceq/0 and is called "GEQ 1".
        const QString address = QStringLiteral("/graphiceq/%1").arg(g);
        EXPECT_EQ(equaliser->equaliserNumber(), g);
        EXPECT_EQ(equaliser->address(), address);
        EXPECT_EQ(equaliser->parent(), &parent);
        EXPECT_NE(equaliser->gangController(), nullptr);

        const SocketRequest *input = sockets->find(address + "/source");
        const SocketRequest *output = sockets->find(address + "/signal");
        ASSERT_TRUE(input && output);
        EXPECT_TRUE(input->receiver);
        EXPECT_FALSE(output->receiver);
        for (const SocketRequest *request : {input, output}) {
            EXPECT_EQ(request->kind, 5);
            EXPECT_EQ(request->side, 0);
            EXPECT_EQ(request->dataScope, 3);
        }
        // Both sockets of an equaliser share one name source, so they cannot show different names.
        EXPECT_EQ(input->nameSource, output->nameSource);
        InternalSocketInfo *name = fixedNameSource(input);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->name(), QStringLiteral("GEQ %1").arg(g + 1));
        EXPECT_EQ(name->number(), g);
        EXPECT_EQ(name->displayNumber(), g + 1);

        EXPECT_EQ(equaliser->inputSocket().lock(), input->socket);
        EXPECT_EQ(equaliser->outputSocket().lock(), output->socket);
        // The same meter object must be reachable in three ways: from the socket request, from the
        // equaliser and from the store by address. A second meter for the same signal would pass a
        // null check but fail these comparisons.
        EXPECT_EQ(input->meter, equaliser->inputMeter().lock());
        EXPECT_EQ(output->meter, equaliser->outputMeter().lock());
        EXPECT_EQ(storedMeter(address + "/inputmeter"), input->meter);
        EXPECT_EQ(storedMeter(address + "/outputmeter"), output->meter);
    }
    // Sixteen equalisers with two sockets each make 32, so the bands and the model itself request
    // no socket.
    EXPECT_EQ(sockets->requests.size(), 32u);
}

TEST_F(ConsoleWideFactoryTest, EqualiserHasThirtyTwoBandsOnTheFrequencyTable)
{
    IGraphicEqualiserModel *model = equaliserModels.createGraphicEqualiserModel(&state, &parent);
    ASSERT_NE(model, nullptr);
    // An equaliser other than the first is taken, so that bands which always reported number 0
    // would be noticed.
    IGraphicEqualiser *equaliser = model->equaliserAt(3);
    ASSERT_NE(equaliser, nullptr);
    const auto bands = equaliser->bands();
    ASSERT_EQ(bands.size(), 32);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(bands[i]->equaliserNumber(), 3);
        EXPECT_EQ(bands[i]->bandIndex(), i);
        EXPECT_EQ(bands[i]->parent(), &parent);
    }
    // The two ends and one value from the middle are compared, which catches a table that is
    // shifted or cut short.
    EXPECT_FLOAT_EQ(bands[0]->frequency(), 15.0f);
    EXPECT_FLOAT_EQ(bands[10]->frequency(), 163.0f);
    EXPECT_FLOAT_EQ(bands[31]->frequency(), 20000.0f);
}

// The handler is connected without a receiver object, so it runs directly inside the emit. Its
// checks therefore see the equaliser as any listener would, before the factory call returns.
TEST_F(ConsoleWideFactoryTest, EqualiserIsCompleteWhenAnnounced)
{
    std::vector<int> announced;
    QObject::connect(&equalisers, &IGraphicEqualiserFactory::graphicEqualiserCreated,
                     [&](IGraphicEqualiser *e) {
                         announced.push_back(e->equaliserNumber());
                         EXPECT_EQ(e->bands().size(), 32);
                         EXPECT_TRUE(e->inputSocket().lock());
                         EXPECT_TRUE(e->outputSocket().lock());
                         EXPECT_TRUE(e->inputMeter().lock());
                         EXPECT_TRUE(e->outputMeter().lock());
                         EXPECT_NE(e->gangController(), nullptr);
                     });
    equaliserModels.createGraphicEqualiserModel(&state, &parent);
    // Expects 0 to 15 in ascending order, which also proves that each equaliser is announced once.
    std::vector<int> expected(16);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(announced, expected);
}

// The refusal must come before anything is created: the result is null, no signal is emitted and
// no socket has been requested.
TEST_F(ConsoleWideFactoryTest, EqualiserWithoutBuilderIsNotMade)
{
    QSignalSpy created(&equalisers, &IGraphicEqualiserFactory::graphicEqualiserCreated);
    EXPECT_EQ(equalisers.createGraphicEqualiser(&state, nullptr, &parent), nullptr);
    EXPECT_EQ(created.count(), 0);
    EXPECT_TRUE(sockets->requests.empty());
}

// --- Effect slots ---

TEST_F(ConsoleWideFactoryTest, EightEffectsAtFx0ToFx7WithTheirSockets)
{
    const QVector<IEffect *> list = effectLists.createEffects(&state, &parent);
    ASSERT_EQ(list.size(), 8);
    // The placeholder is compared by identity, so senders must carry this very object and not
    // merely some idle meter.
    const auto placeholder = meters->nullMeter();
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        IEffect *effect = list[n];
        EXPECT_EQ(effect->number(), n);
        EXPECT_EQ(effect->parent(), &parent);
        const QString address = QStringLiteral("/fx/%1").arg(n);

        // The addresses ending in "source" belong to the receivers that feed the effect, and plain
        // "left" and "right" to the senders that carry its result.
        const SocketRequest *leftSource = sockets->find(address + "/leftsource");
        const SocketRequest *rightSource = sockets->find(address + "/rightsource");
        const SocketRequest *left = sockets->find(address + "/left");
        const SocketRequest *right = sockets->find(address + "/right");
        ASSERT_TRUE(leftSource && rightSource && left && right);
        EXPECT_TRUE(leftSource->receiver && rightSource->receiver);
        EXPECT_FALSE(left->receiver || right->receiver);
        for (const SocketRequest *request : {leftSource, rightSource, left, right}) {
            EXPECT_EQ(request->kind, 6);
            EXPECT_EQ(request->dataScope, 3);
        }
        // The receivers carry the stereo meter, the senders the placeholder.
        EXPECT_EQ(leftSource->meter, storedMeter(address + "/leftmeter"));
        EXPECT_EQ(rightSource->meter, storedMeter(address + "/rightmeter"));
        EXPECT_NE(leftSource->meter, nullptr);
        EXPECT_EQ(left->meter, placeholder);
        EXPECT_EQ(right->meter, placeholder);

        // The name source leads back to the effect, and the receiving and sending sides share it.
        // A change of the effect's name thus reaches both.
        auto *name = dynamic_cast<EffectInternalSocketInfo *>(leftSource->nameSource);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->effect(), effect);
        EXPECT_EQ(left->nameSource, name);

        // The receiving pair must end up in the audio receiver and the sending pair in the audio
        // source, each with left before right. Swapped sockets would still exist at the proper
        // addresses, so identity is what is checked.
        ASSERT_NE(effect->audioReceiver(), nullptr);
        EXPECT_EQ(effect->audioReceiver()->leftSocket().lock(), leftSource->socket);
        EXPECT_EQ(effect->audioReceiver()->rightSocket().lock(), rightSource->socket);
        ASSERT_NE(effect->audioSource(), nullptr);
        EXPECT_EQ(effect->audioSource()->firstSocket().lock(), left->socket);
        EXPECT_EQ(effect->audioSource()->secondSocket().lock(), right->socket);
    }
}

// createEffect takes no number, so the factory keeps the count itself. The first list uses 0 to 7
// and the second 8 to 15, and an address is not reused by a later list of the same factory.
TEST_F(ConsoleWideFactoryTest, EffectNumbersGoOnAcrossLists)
{
    effectLists.createEffects(&state, &parent);
    const QVector<IEffect *> second = effectLists.createEffects(&state, &parent);
    ASSERT_EQ(second.size(), 8);
    EXPECT_EQ(second.first()->number(), 8);
    EXPECT_NE(sockets->find("/fx/15/leftsource"), nullptr);
}

// The socket's name source has to point at the effect before the signal goes out, since a listener
// may ask for the name at once.
TEST_F(ConsoleWideFactoryTest, EffectIsBoundToItsNameSourceWhenAnnounced)
{
    int announced = 0;
    QObject::connect(&effects, &IEffectFactory::effectCreated, [&](IEffect *effect) {
        // Counted before the assertions, because a failing ASSERT leaves just this handler and the
        // final count should still show how many effects were announced.
        ++announced;
        const SocketRequest *request =
            sockets->find(QStringLiteral("/fx/%1/leftsource").arg(effect->number()));
        ASSERT_NE(request, nullptr);
        auto *name = dynamic_cast<EffectInternalSocketInfo *>(request->nameSource);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->effect(), effect);
        EXPECT_NE(effect->audioReceiver(), nullptr);
        EXPECT_NE(effect->audioSource(), nullptr);
    });
    effectLists.createEffects(&state, &parent);
    EXPECT_EQ(announced, 8);
}

// Follows one name source as it is moved from the first effect to the second and then to none. At
// each step it must pass on renames of its current effect and ignore those of the one it left.
TEST_F(ConsoleWideFactoryTest, EffectNameSourceFollowsItsEffectOnly)
{
    IEffect *first = effects.createEffect(&state, &parent);
    IEffect *second = effects.createEffect(&state, &parent);
    ASSERT_TRUE(first && second);
    auto *name = dynamic_cast<EffectInternalSocketInfo *>(sockets->find("/fx/0/leftsource")->nameSource);
    ASSERT_NE(name, nullptr);
    QSignalSpy renamed(name, &IInternalSocketInfo::nameChanged);

    ASSERT_TRUE(first->setType(LargeHall));
    // At least one signal is required, not exactly one, so the number of notifications per type
    // change stays open.
    EXPECT_GE(renamed.count(), 1);
    EXPECT_EQ(name->name(), first->name());
    EXPECT_FALSE(name->name().isEmpty());

    // Moving to another effect leaves the first one's renames behind.
    name->setEffect(second);
    // Cleared after setEffect, so that a signal raised by the move itself is not taken for a
    // rename of the first effect.
    renamed.clear();
    first->setType(WarmHall);
    EXPECT_EQ(renamed.count(), 0);
    second->setType(StageHall);
    EXPECT_GE(renamed.count(), 1);

    // Null detaches the name source: it then answers an empty name and stays silent when its
    // former effect changes.
    name->setEffect(nullptr);
    renamed.clear();
    second->setType(LargeHall);
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_TRUE(name->name().isEmpty());
}

// --- Spectrum analysers ---

TEST_F(ConsoleWideFactoryTest, AnalyserHasThirtyTwoBandMetersAndASessionScopedSource)
{
    // Number 1 is used first so that a factory ignoring its argument would register addresses
    // under the wrong analyser.
    ISpectrumAnalyzer *analyser = analysers.createSpectrumAnalyzer(1, &parent);
    ASSERT_NE(analyser, nullptr);
    EXPECT_EQ(analyser->parent(), &parent);

    const auto bandMeters = analyser->meters();
    ASSERT_EQ(bandMeters.size(), 32);
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        const auto meter = bandMeters[i].lock();
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(storedMeter(QStringLiteral("/analyser/1/band/%1/outputmeter").arg(i)), meter);
    }

    // One socket serves the whole analyser; its 32 band meters are stored but get no socket of
    // their own.
    ASSERT_EQ(sockets->requests.size(), 1u);
    const SocketRequest &source = sockets->requests[0];
    EXPECT_TRUE(source.receiver);
    EXPECT_EQ(source.address, "/analyser/1/source");
    EXPECT_EQ(source.kind, 7);
    EXPECT_EQ(source.side, 0);
    // The scope is 1 here, unlike the 3 expected for the equaliser, effect and matrix input
    // sockets.
    EXPECT_EQ(source.dataScope, 1);
    EXPECT_EQ(source.meter, meters->nullMeter());
    EXPECT_EQ(analyser->inputSocket(), source.socket.get());
    InternalSocketInfo *name = fixedNameSource(&source);
    ASSERT_NE(name, nullptr);
    // Number and display number are equal for an analyser, without the step of one that equalisers
    // and matrix inputs have.
    EXPECT_EQ(name->number(), 1);
    EXPECT_EQ(name->displayNumber(), 1);
    EXPECT_TRUE(name->name().isEmpty());

    analysers.createSpectrumAnalyzer(0, &parent);
    EXPECT_NE(sockets->find("/analyser/0/source"), nullptr);
    EXPECT_NE(storedMeter("/analyser/0/band/31/outputmeter"), nullptr);
}

// --- Matrix inputs and sends ---

TEST_F(ConsoleWideFactoryTest, TenMatrixInputsWithSocketsAndOneSendPerMatrixBus)
{
    // The buses must be in the repository before the inputs are made, because each input gets its
    // sends from the buses present at that moment.
    const QVector<IBus *> buses = addMatrixBuses(8);
    const QVector<IMatrixInput *> inputs = matrixInputLists.createMatrixInputs(&state, &parent);
    ASSERT_EQ(inputs.size(), 10);

    for (int m = 0; m < 10; ++m) {
        SCOPED_TRACE(m);
        IMatrixInput *input = inputs[m];
        EXPECT_EQ(input->matrixInputNumber(), m);
        EXPECT_EQ(input->displayNumber(), m + 1);
        EXPECT_EQ(input->parent(), &parent);

        const SocketRequest *source = sockets->find(QStringLiteral("/matrix/%1/source").arg(m));
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->receiver);
        EXPECT_EQ(source->kind, 9);
        EXPECT_EQ(source->side, 0);
        EXPECT_EQ(source->dataScope, 3);
        EXPECT_EQ(source->meter, meters->nullMeter());
        EXPECT_EQ(input->inputSocket().lock(), source->socket);
        InternalSocketInfo *name = fixedNameSource(source);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->name(), QStringLiteral("Matrix %1").arg(m + 1));
        EXPECT_EQ(name->number(), m);
        EXPECT_EQ(name->displayNumber(), m + 1);
    }
    // Numbers run from 0 to 9, so a socket at 10 would mean one input too many.
    EXPECT_EQ(sockets->find("/matrix/10/source"), nullptr);

    const auto sends = inputs[0]->matrixSends();
    ASSERT_EQ(sends.size(), 8);
    for (int b = 0; b < 8; ++b) {
        // A send counts its input from 1 although the input counts itself from 0: input 0 has
        // sends with number 1 and input 9 has sends with number 10.
        EXPECT_EQ(sends[b]->matrixInputNumber(), 1);
        // The buses were added from 7 down to 0, yet the sends follow the bus numbers upwards.
        EXPECT_EQ(sends[b]->busNumber(), b);
        EXPECT_EQ(sends[b]->parent(), &parent);
    }
    EXPECT_EQ(inputs[9]->matrixSends().first()->matrixInputNumber(), 10);
    // Every input joins every matrix bus once, so each of the 8 buses ends up with 10 members.
    for (IBus *bus : buses)
        EXPECT_EQ(bus->members().size(), 10);
}

// Setting the name inside the handler shows that the memberships are already tied to the input
// when it is announced. New members are appended, so the last one on each bus belongs to the input
// being announced.
TEST_F(ConsoleWideFactoryTest, MatrixInputIsCompleteAndItsMembershipsNamedWhenAnnounced)
{
    const QVector<IBus *> buses = addMatrixBuses(3);
    int announced = 0;
    QObject::connect(&matrixInputs, &IMatrixInputFactory::matrixInputCreated, [&](IMatrixInput *input) {
        ++announced;
        EXPECT_EQ(input->matrixSends().size(), 3);
        EXPECT_TRUE(input->inputSocket().lock());
        input->setName(QStringLiteral("Input %1").arg(input->displayNumber()));
        for (IBus *bus : buses)
            EXPECT_EQ(bus->members().last()->memberName(), input->name());
    });
    matrixInputLists.createMatrixInputs(&state, &parent);
    EXPECT_EQ(announced, 10);
}

TEST_F(ConsoleWideFactoryTest, RenamesReachMembershipsAndSends)
{
    const QVector<IBus *> buses = addMatrixBuses(2);
    IMatrixInput *first = matrixInputs.createMatrixInput(&state, 0, &parent);
    IMatrixInput *second = matrixInputs.createMatrixInput(&state, 1, &parent);
    ASSERT_TRUE(first && second);

    // Renaming an input: each of its memberships, and only those, tells the new name.
    IBusMember *ownA = buses[0]->members()[0];
    IBusMember *ownB = buses[1]->members()[0];
    IBusMember *other = buses[0]->members()[1];
    QSignalSpy ownASpy(ownA, &IBusMember::memberNameChanged);
    QSignalSpy ownBSpy(ownB, &IBusMember::memberNameChanged);
    QSignalSpy otherSpy(other, &IBusMember::memberNameChanged);
    first->setName("Drums");
    // An assertion, because the next line reads the first recorded signal, which has to exist.
    ASSERT_EQ(ownASpy.count(), 1);
    EXPECT_EQ(ownASpy.at(0).at(0).toString(), "Drums");
    EXPECT_EQ(ownBSpy.count(), 1);
    EXPECT_EQ(otherSpy.count(), 0);
    EXPECT_EQ(ownA->memberName(), "Drums");

    // Renaming a bus: each send to it, and only those, announces it.
    QSignalSpy firstToA(first->matrixSends()[0], &IMatrixBusSend::nameChanged);
    QSignalSpy secondToA(second->matrixSends()[0], &IMatrixBusSend::nameChanged);
    QSignalSpy firstToB(first->matrixSends()[1], &IMatrixBusSend::nameChanged);
    // Emitted by hand without changing the name, so the test covers the forwarding alone. Both
    // sends to bus 0 must pass it on, and the send to bus 1 must not.
    emit buses[0]->nameChanged();
    EXPECT_EQ(firstToA.count(), 1);
    EXPECT_EQ(secondToA.count(), 1);
    EXPECT_EQ(firstToB.count(), 0);
}

// An empty repository is no error: the input and its socket are made as usual, with no sends and
// no bus memberships.
TEST_F(ConsoleWideFactoryTest, MatrixInputWithoutMatrixBusesHasNoSends)
{
    IMatrixInput *input = matrixInputs.createMatrixInput(&state, 4, &parent);
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->matrixSends().isEmpty());
    EXPECT_TRUE(parent.findChildren<IBusMember *>().isEmpty());
    EXPECT_NE(sockets->find("/matrix/4/source"), nullptr);
}

// A null bus still gives a send. Its bus number of 0 is also that of the first real bus, so the
// number alone does not tell that the bus is missing. The input number 3 comes back unchanged,
// which means the step to counting from 1 happens before this factory is called.
TEST_F(ConsoleWideFactoryTest, MatrixSendWithoutBusAnswersNoBus)
{
    IMatrixBusSend *send = matrixSends.createMatrixBusSend(&state, 3, nullptr, &parent);
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->matrixInputNumber(), 3);
    EXPECT_EQ(send->busNumber(), 0);
    EXPECT_TRUE(send->busName().isEmpty());
}

// --- Signal generator ---

TEST_F(ConsoleWideFactoryTest, SevenGeneratorSocketsSkipNameNumbersThreeAndSix)
{
    // Three counters run side by side. The index has no gaps, the name number leaves out 3 and 6
    // and also forms the address, and the display number is the name number plus one. The fourth
    // socket, for example, has index 3, name number 4, display number 5 and the address
    // /io/oscillator/input/4/signal.
    const auto made = generator.createSignalGeneratorSockets();
    struct Row
    {
        int index, nameNumber, displayNumber;
        const char *address;
    };
    const Row expected[] = {
        {0, 0, 1, "/io/oscillator/input/0/signal"}, {1, 1, 2, "/io/oscillator/input/1/signal"},
        {2, 2, 3, "/io/oscillator/input/2/signal"}, {3, 4, 5, "/io/oscillator/input/4/signal"},
        {4, 5, 6, "/io/oscillator/input/5/signal"}, {5, 7, 8, "/io/oscillator/input/7/signal"},
        {6, 8, 9, "/io/oscillator/input/8/signal"},
    };
    ASSERT_EQ(made.size(), 7);
    ASSERT_EQ(sockets->generators.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto &request = sockets->generators[size_t(i)];
        EXPECT_EQ(request.generatorIndex, expected[i].index);
        EXPECT_EQ(request.nameNumber, expected[i].nameNumber);
        EXPECT_EQ(request.displayNumber, expected[i].displayNumber);
        EXPECT_EQ(request.address, expected[i].address);
        // The result must hold the recorded sockets in the order in which they were requested.
        EXPECT_EQ(made[i], request.socket);
    }
}

// --- Snapshot data list ---

TEST_F(ConsoleWideFactoryTest, SnapshotDataListComesFromTheConstructorWithTheParent)
{
    // The concrete list type is supplied as a function, to which the factory passes the parent.
    // Each call must run it again, so a second call gives a different list.
    SnapshotDataListFactory factory([](QObject *owner) {
        auto *list = new Fakes::FakeSnapshotDataList;
        list->setParent(owner);
        return list;
    });
    ISnapshotDataList *list = factory.createSnapshotDataList(&parent);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parent(), &parent);
    EXPECT_NE(factory.createSnapshotDataList(&parent), list);

    // With an empty constructor function the factory answers null instead of calling it.
    SnapshotDataListFactory without{SnapshotDataListConstructor()};
    EXPECT_EQ(without.createSnapshotDataList(&parent), nullptr);
}

// --- Missing collaborators ---

TEST_F(ConsoleWideFactoryTest, FactoriesWithoutCollaboratorsMakeNothing)
{
    // The buses are there for the matrix input factory without sends: it has something to join, so
    // the final check for bus members would catch memberships left behind by a refused input.
    addMatrixBuses(2);
    GraphicEqualiserModelFactory noEqualisers(nullptr, settings, &addressBuilders);
    EXPECT_EQ(noEqualisers.createGraphicEqualiserModel(&state, &parent), nullptr);
    GraphicEqualiserModelFactory noBuilders(&equalisers, settings, nullptr);
    EXPECT_EQ(noBuilders.createGraphicEqualiserModel(&state, &parent), nullptr);

    EffectFactory noReceivers(nullptr, sources, meters, nullptr);
    QSignalSpy effectCreated(&noReceivers, &IEffectFactory::effectCreated);
    EXPECT_EQ(noReceivers.createEffect(&state, &parent), nullptr);
    EXPECT_EQ(effectCreated.count(), 0);
    // The list factories answer an empty list where the single factories answer null, so callers
    // can loop over the result without a check.
    EXPECT_TRUE(EffectListFactory(nullptr, settings).createEffects(&state, &parent).isEmpty());
    EXPECT_TRUE(EffectListFactory(&effects, nullptr).createEffects(&state, &parent).isEmpty());

    EXPECT_EQ(SpectrumAnalyzerFactory(meters, nullptr, nullptr).createSpectrumAnalyzer(0, &parent), nullptr);

    MatrixInputFactory noSends(busRepository, nullptr, sockets, meters, std::make_shared<BusMemberFactory>(),
                               nullptr);
    EXPECT_EQ(noSends.createMatrixInput(&state, 0, &parent), nullptr);
    EXPECT_TRUE(MatrixInputListFactory(nullptr, settings).createMatrixInputs(&state, &parent).isEmpty());

    EXPECT_TRUE(Orvenna::Core::SignalGeneratorFactory(nullptr).createSignalGeneratorSockets().isEmpty());
    // Checked once after all the attempts: none of them may have requested a socket or created a
    // membership before giving up.
    EXPECT_TRUE(sockets->requests.empty());
    EXPECT_TRUE(parent.findChildren<IBusMember *>().isEmpty());
}

} // namespace
