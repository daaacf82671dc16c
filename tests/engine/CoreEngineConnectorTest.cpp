/*
 * Checks which console message the connector sends for a change in the model, and when it must
 * stay silent. Each test changes an entity through its setter or property, or emits the entity's
 * signal directly, and then compares the recorded texts with expected ones. Three tables of
 * mappings drive one parameterised test, while wiring, threads, solo routing, meter settings,
 * dynamics, effects and teardown have tests of their own. Preparation can send messages too, so
 * the record is emptied just before the change that counts.
 */
#include "tests/engine/ConnectedConsole.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IGangableChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/effects/IChorusFx.h"
#include "model/effects/IDelayFx.h"
#include "model/effects/IEffect.h"
#include "model/effects/IEnhancerFx.h"
#include "model/effects/IFlangerFx.h"
#include "model/effects/IPhaserFx.h"
#include "model/effects/IReverbFx.h"
#include "model/effects/IStereoThickenFx.h"
#include "model/effects/ITenTapDelayFx.h"

#include "assembly/console/IMeterPreferences.h"
#include "database/tables/SqlSessionData.h"
#include "engine/messages/EngineMessageMetaTypes.h"
#include "model/io/ISamplerateSource.h"

#include <QScopeGuard>
#include <QThread>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <future>
#include <utility>

using namespace OrvennaCore;
using EMS::ConsoleMessage;
using TestSupport::message;

namespace {

// Plain int copies of the message kinds, matching the int that the message helper takes and
// keeping the tables short.
constexpr int Channel = ConsoleMessage::Channel;
constexpr int Solo = ConsoleMessage::Solo;
constexpr int Fx = ConsoleMessage::Fx;
constexpr int GraphicEq = ConsoleMessage::GraphicEq;
constexpr int Matrix = ConsoleMessage::Matrix;

// Starts each test from the session defaults with an empty record. The members are public because
// the lambdas in the mapping tables reach them through a reference to the fixture.
class CoreEngineConnectorTest : public testing::Test
{
public:
    CoreEngineConnectorTest() { console.applyDefaults(); }

    // These take a position in the session's lists, which is not always the index in the message.
    // Input 12 sends as 12, but bus 3 sends as 67, solo channel 0 as 100 and solo channel 1 as
    // 101.
    IInputChannel *input(int index) const { return session().inputChannels()[index]; }
    IBusChannel *bus(int index) const { return session().busChannels()[index]; }
    ISoloChannel *solo(int index) const { return session().soloChannels()[index]; }
    IEffect *effect(int slot) const { return session().effects()[slot]; }
    ISession &session() const { return *console.session; }

    TestSupport::ConnectedConsole console;
};

// One change and what it must send; the preparation runs before the record starts. Where the model
// answers the change with further changes of its own, their messages may come too.
struct Mapping
{
    // Shown when a test fails and also turned into the test's name by mappingName. Two rows of one
    // table must still differ once spaces and signs are dropped.
    const char *change;
    // May be null. It is needed where the change would otherwise set a value that is already
    // there, such as switching off an equaliser before the row that switches it on.
    std::function<void(CoreEngineConnectorTest &)> prepare;
    std::function<void(CoreEngineConnectorTest &)> act;
    // Compared in order and in full, unless amongOthers is set.
    QStringList expected;
    // When true, extra messages are accepted and order is ignored, but the expected ones must
    // still be there. Leave it false where possible, since it also lets unwanted messages through.
    bool amongOthers = false;
};

// GoogleTest prints the parameter of a failed case with this; without it the struct would appear
// as raw bytes.
void PrintTo(const Mapping &mapping, std::ostream *out)
{
    *out << mapping.change;
}

// Joins the prepared console with a table row, so a row's lambdas can be handed the test object
// itself.
class ConnectorMappingTest : public CoreEngineConnectorTest, public testing::WithParamInterface<Mapping>
{
};

} // namespace

// Hands every entity of the console to the connector, as the factories announce them.
void wireEverything(UserInterface::CoreEngineConnector &connector, ISession &session)
{
    // Wires the blocks that input, bus and solo channels have in common. Parts nested in a block
    // need a call of their own, because connecting an equaliser or a dynamics block is not taken
    // to cover its bands or processors.
    const auto wireBlocks = [&connector](IAudioChannel *channel) {
        for (IInsert *insert : {channel->preInsert(), channel->postInsert()})
            connector.connectInsertSignals(insert);
        connector.connectInputSignals(channel->input());
        connector.connectOutputSignals(channel->output());
        connector.connectEqualiserSignals(channel->equaliser());
        for (IEqualiserBand *band : channel->equaliser()->bands())
            connector.connectEqualiserBandSignals(band);
        // The multiband block has three processors and the keyed block one. All four go through
        // the same connector method, just as they share one factory signal in the announcements.
        IMultiBandDynamics *multiBand = channel->multiBandDynamics();
        connector.connectMultiBandDynamicsSignals(multiBand);
        for (IDynamicsProcessor *processor :
             {multiBand->firstProcessor(), multiBand->secondProcessor(), multiBand->thirdProcessor()})
            connector.connectDynamicsProcessorSignals(processor);
        connector.connectKeyedDynamicsSignals(channel->keyedDynamics());
        connector.connectDynamicsProcessorSignals(channel->keyedDynamics()->processor());
        // A channel may have no such block, so the pointer is tested before it is handed over.
        if (channel->valvix())
            connector.connectValvixSignals(channel->valvix());
    };
    const auto wireSends = [&connector](IGangableChannel *channel) {
        // The sends container can be null as well, and such a channel simply has no sends to wire.
        if (channel->busSends())
            for (IChannelBusSend *send : channel->busSends()->sends())
                connector.connectChannelBusSendSignals(send);
    };
    connector.connectSessionSignals(&session);
    for (IInputChannel *channel : session.inputChannels()) {
        connector.connectInputChannelSignals(channel);
        wireBlocks(channel);
        wireSends(channel);
        // The recording insert is wired here and not in wireBlocks, because it belongs to input
        // channels alone; the pre and post inserts have already been done there.
        connector.connectInsertSignals(channel->recordingInsert());
    }
    // Adding the two lists makes a new one, so appending the master channel leaves the session's
    // own lists as they were. Aux and group buses, matrix channels and the master then share one
    // loop.
    QVector<IBusChannel *> buses = session.busChannels() + session.matrixChannels();
    buses.append(session.masterChannel());
    for (IBusChannel *channel : buses) {
        connector.connectBusChannelSignals(channel);
        wireBlocks(channel);
        wireSends(channel);
    }
    // Solo channels have the common blocks but go without the call for bus sends, which takes a
    // different channel type.
    for (ISoloChannel *channel : session.soloChannels()) {
        connector.connectSoloChannelSignals(channel);
        wireBlocks(channel);
    }
    for (IMatrixInput *matrixInput : session.matrixInputs())
        connector.connectMatrixInputSignals(matrixInput);
    for (IEffect *effect : session.effects())
        connector.connectEffectSignals(effect);
    IGraphicEqualiserModel *equalisers = session.graphicEqualiserModel();
    // The equalisers are fetched by position from their model, with equaliserCount as the
    // exclusive upper bound.
    for (int i = 0; i < equalisers->equaliserCount(); ++i)
        connector.connectGraphicEqualiserSignals(equalisers->equaliserAt(i));
}

TEST(CoreEngineConnectorWiring, WiringSendsNothingAndEachChangeSendsOneMessage)
{
    TestSupport::ConnectedConsole console;
    console.applyDefaults();
    // A second connector beside the one inside the console, with nothing attached to it yet. Its
    // messages go to the local list, so what the console's own connector sends does not mix in.
    UserInterface::CoreEngineConnector connector(&console.convertor);
    QStringList sent;
    QObject::connect(&connector, &UserInterface::CoreEngineConnector::consoleMessagePending,
                     [&sent](const EMS::ConsoleMessage &message) { sent.append(message.toString()); });

    // Wiring must not report the current state: connecting a whole console would otherwise flood
    // the engine with values nobody has changed.
    wireEverything(connector, *console.session);
    EXPECT_THAT(sent, testing::IsEmpty());

    // Exactly one message is expected, which also shows that the band was connected once and not
    // twice. It reads as channel 3, block 5, band 1, parameter 7.
    console.session->inputChannels()[3]->equaliser()->band(1)->setGain(2.0f);
    EXPECT_THAT(sent, testing::ElementsAre(message(Channel, 3, 5, 1, 7, 2.0f)));
}

TEST(CoreEngineConnectorWiring, AnEntityAnnouncedLaterIsWiredAtOnce)
{
    TestSupport::ConnectedConsole console;
    console.applyDefaults();
    // Asks the factory for one more effect after the console is complete. The announcement alone
    // has to bring it to the connector, as no test code wires it.
    IEffect *slot = console.assembly.effectFactory.createEffect(&console.assembly.state, &console.owner);
    ASSERT_NE(slot, nullptr);
    EXPECT_THAT(console.sent, testing::IsEmpty());

    // The empty list above shows that the announcement sent nothing; this change shows that the
    // new slot is heard. Flanger leaves as code 9.
    slot->setTypeWithoutReset(Flanger);
    EXPECT_THAT(console.sent, testing::ElementsAre(message(Fx, quint16(slot->number()), 0, 0, 200, 9)));
}

TEST_F(CoreEngineConnectorTest, TotalGainOfAnInputLeavesAsOneFaderMessage)
{
    // States the assumption the expected text rests on: for inputs the list position and the
    // address number agree.
    ASSERT_EQ(input(12)->addressNumber(), 12);
    input(12)->setFaderGain(-10.0f);
    // ElementsAre demands exactly this one element, so a second message for the same fader move,
    // for instance from another gain signal, fails the test.
    EXPECT_THAT(console.sent, testing::ElementsAre(message(Channel, 12, 10, 0, 33, -10.0f)));
    // Written out by hand, so the test does not depend solely on the helper that uses the same
    // toString as the recording.
    EXPECT_EQ(console.sent.first(), "1.12.10.0.33 (float) -10");

    // The second move must give its own message. Successive values are neither merged nor held
    // back, even when they follow each other at once.
    input(12)->setFaderGain(-12.0f);
    EXPECT_EQ(console.sent.size(), 2) << "two changes, two messages";
}

// The messages reach "EngineThread" over queued connections, as the start-up wiring connects them.
TEST_F(CoreEngineConnectorTest, FaderAndMeterMessagesCrossToTheEngineThread)
{
    // A queued connection copies its arguments through Qt's meta-type system, so the message types
    // must be registered before the first one is emitted.
    EMS::registerEngineMessageMetaTypes();
    QThread engineThread;
    engineThread.setObjectName("EngineThread");
    QObject engineSide;
    // The thread a receiver lives in decides where its slots run. With this object as the context,
    // the automatic connections below turn into queued ones when the test thread emits.
    engineSide.moveToThread(&engineThread);
    engineThread.start();

    // Each keeps the first arrival and the thread it arrived on.
    std::promise<QString> fader;
    // A promise can be fulfilled once; a second set_value throws. The two flags therefore let the
    // first arrival through and drop the rest. They are touched by slots of the engine thread
    // alone after their initialisation.
    std::promise<std::pair<int, float>> meter;
    bool faderArrived = false;
    bool meterArrived = false;
    const auto onEngineThread = [] { return QThread::currentThread()->objectName() + " "; };
    // Ends the thread before what its slots use goes, also when an assertion returns early.
    const auto endThread = qScopeGuard([&engineThread] {
        // quit merely asks the event loop to end, and wait blocks until the thread has really
        // finished. Destroying a QThread that is still running would abort the program.
        engineThread.quit();
        engineThread.wait();
    });
    // Passing engineSide as the context matters: a lambda connected without a context runs
    // directly in the emitting thread, and the thread name would then be wrong.
    QObject::connect(console.connector.get(), &UserInterface::CoreEngineConnector::consoleMessagePending,
                     &engineSide, [&](const EMS::ConsoleMessage &message) {
                         // exchange returns the old flag and sets it in the same step, so the
                         // first call sees false and fulfils the promise and later calls see true.
                         if (!std::exchange(faderArrived, true))
                             fader.set_value(onEngineThread() + message.toString());
                     });
    QObject::connect(console.connector.get(), &UserInterface::CoreEngineConnector::meterMessagePending,
                     &engineSide, [&](EMS::MeterMessageType type, float value) {
                         if (!std::exchange(meterArrived, true))
                             meter.set_value({type, value});
                     });

    // Both changes are made in the test thread. The meter signal is emitted directly on the
    // preferences, so no stored preference has to change for it.
    input(12)->setFaderGain(-10.0f);
    emit session().meterPreferences()->oversTimeoutChanged(2.0f);

    auto faderMessage = fader.get_future();
    auto meterSetting = meter.get_future();
    // The time limit turns a lost message into a failure. ASSERT is needed and not EXPECT, because
    // get on a future that is never fulfilled would block for good.
    ASSERT_EQ(faderMessage.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The thread name stands in front of the text, so one comparison covers both where the message
    // arrived and what it said.
    EXPECT_EQ(faderMessage.get(), "EngineThread " + message(Channel, 12, 10, 0, 33, -10.0f));
    ASSERT_EQ(meterSetting.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The meter setting travels as its type and a float, not as a console message, and is compared
    // as such a pair.
    EXPECT_EQ(meterSetting.get(), std::pair(int(EMS::MeterOversTimeout), 2.0f));
}

TEST_F(CoreEngineConnectorTest, ControlGroupChannelSendsNothingOfItsOwn)
{
    // The factory announcements wired in ConnectedConsole cover input, bus and solo channels but
    // have no entry for control groups. Fader, mute and name changes on the group must therefore
    // leave the record empty.
    IControlGroupChannel *group = session().controlGroupChannels()[0];
    group->setFaderGain(-20.0f);
    group->setMuted(true);
    group->setName("Drums");
    EXPECT_THAT(console.sent, testing::IsEmpty());
}

TEST_F(CoreEngineConnectorTest, SoloTargetDecidesTheSoloBusMessages)
{
    const struct
    {
        SoloBusType target;
        // Parameter 186 goes with the first solo bus and 187 with the second. A target of both
        // gives the two messages in that order, and a target of neither gives none.
        QStringList expected;
    } cases[] = {
        {BothSoloBuses, {message(Channel, 1, 10, 0, 186, true), message(Channel, 1, 10, 0, 187, true)}},
        {FirstSoloBus, {message(Channel, 1, 10, 0, 186, true)}},
        {SecondSoloBus, {message(Channel, 1, 10, 0, 187, true)}},
        {SoloBusType(0), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.target));
        // The channel is released first, since the previous case left it soloed and soloing it
        // again would be no change. The target is set while it is released, and the messages of
        // both steps are then dropped.
        input(1)->setSoloed(false);
        input(1)->setSoloTargetBus(c.target);
        console.sent.clear();
        input(1)->setSoloed(true);
        // The solo buses answer with their own solo state; only the soloed channel's messages count here.
        QStringList own;
        // Keeps the texts of kind 1, index 1, type 10 and sub-index 0, which is what input 1 sends
        // from its fader block. The trailing dot stops sub-indexes such as 01 or 10 from being
        // taken for 0.
        for (const QString &text : console.sent)
            if (text.startsWith("1.1.10.0."))
                own.append(text);
        EXPECT_EQ(own, c.expected);
    }
}

TEST_F(CoreEngineConnectorTest, SessionSampleRateLeavesAsASystemMessage)
{
    // The record starts at 48 kHz so that 96 kHz is a real change. It is held by a shared pointer
    // because the source is given the same record to work on.
    auto record = std::make_shared<OrvennaDatabase::SqlSessionData>(1, QStringLiteral("show"));
    record->setSampleRate(Orvenna::Core::SampleRate48kHz);
    Orvenna::Core::ISamplerateSource &source = *session().samplerateSource();
    source.setSessionData(record);
    // Handing over the record may already announce its sample rate, so anything sent up to here is
    // discarded.
    console.sent.clear();

    source.setSampleRate(Orvenna::Core::SampleRate96kHz);
    // The rate leaves as a float in hertz, 96000.0, and not as the enumeration value. A system
    // message has zero for index, type and sub-index, which leaves parameter 9 to identify it.
    EXPECT_THAT(console.sent, testing::ElementsAre(message(ConsoleMessage::System, 0, 0, 0, 9, 96000.0f)));
}

TEST_F(CoreEngineConnectorTest, MeterPreferencesLeaveAsMeterSettings)
{
    std::vector<std::pair<int, float>> settings;
    // Meter settings have a signal of their own, which the console's text record does not listen
    // to, so the test collects them separately.
    QObject::connect(
        console.connector.get(), &UserInterface::CoreEngineConnector::meterMessagePending,
        [&settings](EMS::MeterMessageType type, float value) { settings.emplace_back(type, value); });
    Orvenna::Core::IMeterPreferences &preferences = *session().meterPreferences();
    // The signals are emitted directly, so the test depends neither on the limits nor on the
    // current values of the preferences.
    emit preferences.updateIntervalChanged(40.0f);
    emit preferences.attackChanged(0.5f);
    emit preferences.releaseChanged(1.5f);
    emit preferences.peakHoldChanged(2.0f);
    emit preferences.oversTimeoutChanged(3.0f);
    // The five settings map to the types 0 to 4 in the order of the emissions: interval, attack,
    // release, peak hold, overs timeout.
    EXPECT_THAT(settings, testing::ElementsAre(std::pair(0, 40.0f), std::pair(1, 0.5f), std::pair(2, 1.5f),
                                               std::pair(3, 2.0f), std::pair(4, 3.0f)));
    // A meter setting must not leave a second time as a console message.
    EXPECT_THAT(console.sent, testing::IsEmpty());
}

TEST_F(CoreEngineConnectorTest, DynamicsProcessorTypesBecomeEngineCodes)
{
    IDynamicsProcessor *processor = input(0)->keyedDynamics()->processor();
    // Model type on the left, engine code on the right. Types 1 to 3 share code 4, so the engine
    // code cannot be turned back into the type. The numbers 8 and -1 fall back to 0, the code that
    // type 4 has as well.
    const std::pair<int, int> codes[] = {{1, 4}, {2, 4}, {3, 4}, {4, 0}, {5, 5},
                                         {6, 2}, {7, 1}, {8, 0}, {-1, 0}};
    for (const auto &[type, code] : codes) {
        SCOPED_TRACE(type);
        console.sent.clear();
        // Emitting the signal carries the number straight to the connector, whatever type the
        // processor currently has. That is what lets the fallback rows use values such as -1.
        emit processor->processorTypeChanged(DynamicsProcessorType(type));
        // The processor's band index becomes the sub-index, so the processors of one channel can
        // be told apart within block 6.
        EXPECT_THAT(console.sent,
                    testing::ElementsAre(message(Channel, 0, 6, quint8(processor->bandIndex()), 11, code)));
    }
    console.sent.clear();
    // The off type is the exception to the table: it sends no code at all, not even the fallback
    // 0.
    emit processor->processorTypeChanged(OffProcessor);
    EXPECT_THAT(console.sent, testing::IsEmpty());
}

TEST_F(CoreEngineConnectorTest, EveryDynamicsProcessorValueHasItsMessage)
{
    IDynamicsProcessor *processor = bus(2)->multiBandDynamics()->secondProcessor();
    // Taken from the processor and not written as a number, so the expected sub-index follows
    // whatever the model assigns to the second processor.
    const quint8 band = quint8(processor->bandIndex());
    const struct
    {
        // Most of these signals have two arguments, and the first is the value that must be sent:
        // a range of -40 with 0 beside it leaves as -40. The effect signals further down work the
        // other way round and send their second argument.
        std::function<void()> change;
        quint8 parameter;
        // The type has to match as well as the number. The switches are sent as bool, the knee as
        // int and the others as float.
        QVariant value;
    } rows[] = {
        {[processor] { emit processor->enabledChanged(true); }, 24, true},
        {[processor] { emit processor->listenChanged(true); }, 23, true},
        {[processor] { emit processor->gainChanged(6.0f, 6.0f); }, 9, 6.0f},
        {[processor] { emit processor->rangeChanged(-40.0f, 0); }, 10, -40.0f},
        {[processor] { emit processor->thresholdChanged(-20.0f, 0); }, 14, -20.0f},
        {[processor] { emit processor->kneeChanged(3); }, 15, 3},
        {[processor] { emit processor->ratioChanged(4.0f, 0); }, 16, 4.0f},
        {[processor] { emit processor->attackChanged(0.01f, 0); }, 17, 0.01f},
        {[processor] { emit processor->releaseChanged(0.2f, 0); }, 18, 0.2f},
        {[processor] { emit processor->holdChanged(0.05f, 0); }, 19, 0.05f},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.parameter));
        console.sent.clear();
        row.change();
        // Index 66 is the address of bus 2 in the list, 64 being that of bus 0.
        EXPECT_THAT(console.sent,
                    testing::ElementsAre(message(Channel, 66, 6, band, row.parameter, row.value)));
    }

    console.sent.clear();
    // An equaliser band has dynamics of its own. Their switch uses the same parameter 24 as a
    // processor's, and block 5 with the band as sub-index tells the two apart.
    emit input(0)->equaliser()->band(3)->dynamicsEnabledChanged(true);
    EXPECT_THAT(console.sent, testing::ElementsAre(message(Channel, 0, 5, 3, 24, true)));
}

TEST_F(CoreEngineConnectorTest, EffectParametersSpeakOnlyForTheProgrammeInTheSlot)
{
    IEffect *slot = effect(3);
    // The slot offers its reverb object even while a delay runs in it, so a reverb signal can be
    // emitted at any time. The connector has to compare it with the running programme and drop it.
    slot->setTypeWithoutReset(StereoDelay);
    console.sent.clear();
    emit slot->reverb()->decayChanged(1.0f, 2.5f);
    EXPECT_THAT(console.sent, testing::IsEmpty());

    // The same emission now gets through, because the slot runs a reverb programme. Of the two
    // arguments the second, 2.5, is the new value.
    slot->setTypeWithoutReset(LargeHall);
    console.sent.clear();
    emit slot->reverb()->decayChanged(1.0f, 2.5f);
    EXPECT_THAT(console.sent, testing::ElementsAre(message(Fx, 3, 0, 0, 18, 2.5f)));
}

// Every parameter of every effect kind, sent while the slot runs a programme of that kind (the last of
// each range) and dropped while it runs none.
TEST_F(CoreEngineConnectorTest, EveryEffectParameterHasItsFxMessage)
{
    const struct
    {
        // The programme loaded for the first half of each row. It has to belong to the kind whose
        // signal the row emits, or the connector drops the message.
        EffectType programme;
        // Emits or sets on the slot it is given. The low listen signal has no argument, so its
        // expected 0 is the enhancer's current state; the mid and high switches are set for real
        // and give 1.
        std::function<void(IEffect &)> change;
        // Nearly always 0. The chorus uses 1 for its right side, so left and right delay share
        // parameter 128 and differ here.
        quint8 subIndex;
        quint8 parameter;
        // Filter frequencies and echo counts are expected as floats even where the signal is given
        // a whole number, so 5 echoes leave as 5.0. The stereo-thicken filters are cut to whole
        // hertz: 1234.7 becomes 1234.0 and 8999.9 becomes 8999.0, without rounding.
        QVariant value;
    } rows[] = {
        {KickAmbience, [](IEffect &e) { emit e.reverb()->dryWetMixChanged(0, 0.5f); }, 0, 2, 0.5f},
        {KickAmbience, [](IEffect &e) { emit e.reverb()->decayChanged(0, 2.5f); }, 0, 18, 2.5f},
        {KickAmbience, [](IEffect &e) { emit e.reverb()->preDelayChanged(0, 0.02f); }, 0, 15, 0.02f},
        {KickAmbience, [](IEffect &e) { emit e.reverb()->highPassFrequencyChanged(0, 120); }, 0, 21, 120.0f},
        {KickAmbience, [](IEffect &e) { emit e.reverb()->lowPassFrequencyChanged(0, 9000); }, 0, 20, 9000.0f},
        {KickAmbience, [](IEffect &e) { emit e.reverb()->modulationRateChanged(0, 1.5f); }, 0, 37, 1.5f},
        {KickAmbience, [](IEffect &e) { emit e.reverb()->modulationDepthChanged(0, 0.3f); }, 0, 38, 0.3f},
        {KickAmbience, [](IEffect &e) { emit e.reverb()->earlyReflectionsChanged(0, 0.4f); }, 0, 46, 0.4f},
        {KickAmbience, [](IEffect &e) { emit e.reverb()->dampingChanged(0, 0.6f); }, 0, 55, 0.6f},
        {StudioDelay, [](IEffect &e) { emit e.delay()->dryWetMixChanged(0, 0.5f); }, 0, 2, 0.5f},
        {StudioDelay, [](IEffect &e) { emit e.delay()->delayChanged(0, 0.25f); }, 0, 128, 0.25f},
        {StudioDelay, [](IEffect &e) { emit e.delay()->feedbackChanged(0, 0.7f); }, 0, 129, 0.7f},
        {StudioDelay, [](IEffect &e) { emit e.delay()->highPassFrequencyChanged(0, 80); }, 0, 21, 80.0f},
        {StudioDelay, [](IEffect &e) { emit e.delay()->lowPassFrequencyChanged(0, 7000); }, 0, 20, 7000.0f},
        {StudioDelay, [](IEffect &e) { emit e.delay()->modulationRateChanged(0, 2.0f); }, 0, 37, 2.0f},
        {StudioDelay, [](IEffect &e) { emit e.delay()->modulationDepthChanged(0, 0.2f); }, 0, 38, 0.2f},
        {Enhancer, [](IEffect &e) { emit e.enhancer()->lowFrequencyChanged(0, 100.0f); }, 0, 64, 100.0f},
        {Enhancer, [](IEffect &e) { emit e.enhancer()->lowDriveChanged(0, 3.0f); }, 0, 65, 3.0f},
        {Enhancer, [](IEffect &e) { emit e.enhancer()->lowListenEnabledChanged(); }, 0, 66, 0},
        {Enhancer, [](IEffect &e) { emit e.enhancer()->midFrequencyChanged(0, 1000.0f); }, 0, 67, 1000.0f},
        {Enhancer, [](IEffect &e) { emit e.enhancer()->midDriveChanged(0, 4.0f); }, 0, 68, 4.0f},
        {Enhancer, [](IEffect &e) { e.enhancer()->setMidListenEnabled(true); }, 0, 69, 1},
        {Enhancer, [](IEffect &e) { emit e.enhancer()->crossFrequencyChanged(0, 5000.0f); }, 0, 70, 5000.0f},
        {Enhancer, [](IEffect &e) { emit e.enhancer()->highDriveChanged(0, 5.0f); }, 0, 71, 5.0f},
        {Enhancer, [](IEffect &e) { e.enhancer()->setHighListenEnabled(true); }, 0, 72, 1},
        {Enhancer, [](IEffect &e) { emit e.enhancer()->highBoostChanged(0, 6.0f); }, 0, 73, 6.0f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->dryWetMixChanged(0, 0.5f); }, 0, 2, 0.5f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->leftDelayChanged(0, 0.01f); }, 0, 128, 0.01f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->rightDelayChanged(0, 0.02f); }, 1, 128, 0.02f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->feedbackChanged(0, 0.3f); }, 0, 129, 0.3f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->leftModulationRateChanged(1.0f); }, 0, 37, 1.0f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->rightModulationRateChanged(1.5f); }, 1, 37, 1.5f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->leftModulationDepthChanged(0.2f); }, 0, 38, 0.2f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->rightModulationDepthChanged(0.4f); }, 1, 38, 0.4f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->modulationShapeChanged(0, 0.5f); }, 0, 39, 0.5f},
        {VocalChorus, [](IEffect &e) { emit e.chorus()->widthChanged(0, 0.8f); }, 0, 135, 0.8f},
        {Flanger, [](IEffect &e) { emit e.flanger()->delayChanged(0, 0.005f); }, 0, 128, 0.005f},
        {Flanger, [](IEffect &e) { emit e.flanger()->feedbackChanged(0, 0.6f); }, 0, 129, 0.6f},
        {Flanger, [](IEffect &e) { emit e.flanger()->modulationRateChanged(0, 0.5f); }, 0, 37, 0.5f},
        {Flanger, [](IEffect &e) { emit e.flanger()->modulationDepthChanged(0, 0.9f); }, 0, 38, 0.9f},
        {Flanger, [](IEffect &e) { emit e.flanger()->dryWetMixChanged(0, 0.5f); }, 0, 2, 0.5f},
        {Phaser, [](IEffect &e) { emit e.phaser()->dryWetMixChanged(0, 0.5f); }, 0, 2, 0.5f},
        {Phaser, [](IEffect &e) { emit e.phaser()->modulationRateChanged(0, 0.7f); }, 0, 37, 0.7f},
        {Phaser, [](IEffect &e) { emit e.phaser()->modulationDepthChanged(0, 0.8f); }, 0, 38, 0.8f},
        {Phaser, [](IEffect &e) { emit e.phaser()->offsetChanged(0.1f); }, 0, 136, 0.1f},
        {Phaser, [](IEffect &e) { emit e.phaser()->feedbackChanged(0, 0.4f); }, 0, 129, 0.4f},
        {Phaser, [](IEffect &e) { emit e.phaser()->stagesChanged(4.0f, 6.0f); }, 0, 137, 6.0f},
        {StereoThicken, [](IEffect &e) { emit e.stereoThicken()->dryWetMixChanged(0, 0.5f); }, 0, 2, 0.5f},
        {StereoThicken, [](IEffect &e) { emit e.stereoThicken()->highPassFrequencyChanged(0, 1234.7f); }, 0,
         21, 1234.0f},
        {StereoThicken, [](IEffect &e) { emit e.stereoThicken()->lowPassFrequencyChanged(0, 8999.9f); }, 0,
         20, 8999.0f},
        {TenTapDelay, [](IEffect &e) { emit e.tenTapDelay()->delayChanged(0, 0.5f); }, 0, 128, 0.5f},
        {TenTapDelay, [](IEffect &e) { emit e.tenTapDelay()->echoesChanged(4, 5); }, 0, 132, 5.0f},
        {TenTapDelay, [](IEffect &e) { emit e.tenTapDelay()->dryWetMixChanged(0, 0.5f); }, 0, 2, 0.5f},
        {TenTapDelay, [](IEffect &e) { emit e.tenTapDelay()->rampChanged(0, -20.0f); }, 0, 133, -20.0f},
        {TenTapDelay, [](IEffect &e) { emit e.tenTapDelay()->spreadChanged(0, 0.5f); }, 0, 134, 0.5f},
        {TenTapDelay, [](IEffect &e) { emit e.tenTapDelay()->highPassFrequencyChanged(0, 100); }, 0, 21,
         100.0f},
        {TenTapDelay, [](IEffect &e) { emit e.tenTapDelay()->lowPassFrequencyChanged(0, 8000); }, 0, 20,
         8000.0f},
    };
    // One slot serves for the whole table, so the rows also load programmes of different kinds one
    // after another.
    IEffect &slot = *effect(6);
    for (const auto &row : rows) {
        // Adds programme and parameter to a failure, since the line number is the same for the
        // whole table.
        SCOPED_TRACE(
            QString("programme %1 parameter %2").arg(row.programme).arg(row.parameter).toStdString());
        // Loading the programme sends a type message of its own, which is why the record is
        // emptied before the parameter changes.
        slot.setTypeWithoutReset(row.programme);
        console.sent.clear();
        row.change(slot);
        EXPECT_THAT(console.sent,
                    testing::ElementsAre(message(Fx, 6, 0, row.subIndex, row.parameter, row.value)));

        // Second half of the row: with no effect loaded the same change must send nothing, so a
        // parameter handler that forgot to look at the programme is found here.
        slot.setTypeWithoutReset(NoEffect);
        console.sent.clear();
        row.change(slot);
        EXPECT_THAT(console.sent, testing::IsEmpty());
    }
}

// The channel-mode and effect-type observers stay in their properties when the connector goes first.
TEST(CoreEngineConnectorTeardown, ObservedPropertiesMayChangeAfterTheConnectorIsGone)
{
    TestSupport::ConnectedConsole console;
    console.applyDefaults();
    // Destroying a QObject cuts its signal connections by itself, but observers placed in
    // properties are not such connections and survive it. They must cope with a connector that has
    // gone.
    console.connector.reset();

    // Each of the three channel kinds and the effect slot has such an observer, so each is changed
    // once. An observer that still reached into the destroyed connector could crash here.
    console.session->inputChannels()[0]->stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    console.session->busChannels()[0]->stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    console.session->soloChannels()[0]->stereoModeProperty.set(Orvenna::Core::Mono, false, 0);
    console.session->effects()[0]->setTypeWithoutReset(LargeHall);
    console.session->inputChannels()[0]->setFaderGain(-10.0f);
    // The decisive part is that the changes above run through; with the connector gone, nothing
    // can be added to the record.
    EXPECT_THAT(console.sent, testing::IsEmpty());
}

TEST_P(ConnectorMappingTest, SendsTheMappedMessage)
{
    const Mapping &mapping = GetParam();
    // Many rows pass nullptr, and calling an empty std::function would throw.
    if (mapping.prepare)
        mapping.prepare(*this);
    // Emptied after the preparation, whose own messages are not part of the expectation.
    console.sent.clear();
    mapping.act(*this);
    // Used for rows where the model reacts with further changes. Switching a bus from aux to group
    // is one, setting the gain of a send another. The remaining rows compare the whole list, so a
    // surplus or missing message fails.
    if (mapping.amongOthers)
        EXPECT_THAT(console.sent, testing::IsSupersetOf(mapping.expected));
    else
        EXPECT_EQ(console.sent, mapping.expected);
}

namespace {

using T = CoreEngineConnectorTest;

// Index and value often differ from what the row's name suggests. Bus 0 sends as 64, bus 12 as 76
// and matrix channel 0 as 89. Switching pre-fader listen on sends false for parameter 81, and an
// active global solo sends false for 169. The input stage of a solo channel reports its trim under
// kind Channel but its delay under Solo.
const Mapping channelMappings[] = {
    {"solo channel fader",
     nullptr,
     [](T &t) { emit t.solo(0)->totalGainChanged(-10.0f); },
     {message(Solo, 100, 10, 0, 33, -10.0f)}},
    {"aux fader",
     nullptr,
     [](T &t) { t.bus(3)->setFaderGain(-5.0f); },
     {message(Channel, 67, 10, 0, 33, -5.0f)}},
    {"mute", nullptr, [](T &t) { t.input(0)->setMuted(true); }, {message(Channel, 0, 10, 0, 34, true)}},
    {"dynamics before equaliser",
     nullptr,
     [](T &t) { t.input(2)->eqDynamicsOrderProperty.set(Orvenna::Core::DynamicsFirst, false, 0); },
     {message(Channel, 2, 0, 0, 202, true)}},
    {"input channel to stereo",
     nullptr,
     [](T &t) { t.input(3)->stereoModeProperty.set(Orvenna::Core::Stereo, false, 0); },
     {message(Channel, 3, 0, 0, 201, 1)}},
    {"aux to group",
     nullptr,
     [](T &t) { t.bus(0)->setBusMode(GroupBusMode); },
     {message(Channel, 64, 0, 0, 200, 3)},
     true},
    {"group to aux",
     nullptr,
     [](T &t) { t.bus(12)->setBusMode(AuxBusMode); },
     {message(Channel, 76, 0, 0, 200, 2)},
     true},
    {"input panner balance",
     nullptr,
     [](T &t) { t.input(4)->panner()->balanceProperty.set(0.5f, false, 0); },
     {message(Channel, 4, 9, 0, 35, 0.5f)}},
    {"input panner LCR blend",
     nullptr,
     [](T &t) { t.input(4)->panner()->lcrBlendProperty.set(0.25f, false, 0); },
     {message(Channel, 4, 9, 0, 183, 0.25f)}},
    {"input panner LRM send",
     nullptr,
     [](T &t) { t.input(4)->panner()->lrmSendGainProperty.set(-6.0f, false, 0); },
     {message(Channel, 4, 9, 0, 227, -6.0f)}},
    {"bus panner sends balance only",
     nullptr,
     [](T &t) {
         // Three properties change but one message is expected. Blend and LRM send reach the
         // engine from an input's panner, not from a bus's, so the first two must stay silent and
         // the balance alone appears.
         t.bus(5)->panner()->lcrBlendProperty.set(0.25f, false, 0);
         t.bus(5)->panner()->lrmSendGainProperty.set(-6.0f, false, 0);
         t.bus(5)->panner()->balanceProperty.set(-0.5f, false, 0);
     },
     {message(Channel, 69, 9, 0, 35, -0.5f)}},
    {"automix mode 2 on card slot 2",
     nullptr,
     [](T &t) {
         // The card slot becomes the sub-index and the mixer the value: the second slot gives 2
         // and MixerB gives 1.
         emit t.input(5)->automixModeForEngineChanged(Orvenna::Core::MixerB,
                                                      Orvenna::Core::SecondSlotAutomixer);
     },
     {message(Channel, 5, 0, 2, 203, 1)}},
    {"automix off on card slot 2",
     nullptr,
     [](T &t) {
         // Off sends 0 but keeps sub-index 2, so the engine still learns which card the message is
         // for.
         emit t.input(5)->automixModeForEngineChanged(Orvenna::Core::MixerOff,
                                                      Orvenna::Core::SecondSlotAutomixer);
     },
     {message(Channel, 5, 0, 2, 203, 0)}},
    {"automix without a card",
     nullptr,
     [](T &t) {
         // Without a device both sub-index and value are 0, although the mode names a mixer.
         emit t.input(5)->automixModeForEngineChanged(Orvenna::Core::MixerA,
                                                      Orvenna::Core::NoAutomixerDevice);
     },
     {message(Channel, 5, 0, 0, 203, 0)}},
    {"pre-fader listen on",
     [](T &t) { t.solo(0)->setPreFaderListenEnabled(false); },
     [](T &t) { t.solo(0)->setPreFaderListenEnabled(true); },
     {message(Solo, 100, 1, 0, 81, false)}},
    {"global solo active",
     nullptr,
     [](T &t) { emit t.solo(1)->globalSoloStateChanged(true); },
     {message(Solo, 101, 1, 0, 169, false)}},
    {"input trim",
     nullptr,
     [](T &t) { t.input(12)->input()->setTrim(6.0f); },
     {message(Channel, 12, 1, 0, 30, 6.0f)}},
    {"input balance",
     nullptr,
     [](T &t) { t.input(12)->input()->setBalance(0.5f); },
     {message(Channel, 12, 1, 0, 171, 0.5f)}},
    {"input width",
     nullptr,
     [](T &t) { t.input(12)->input()->setWidth(-0.5f); },
     {message(Channel, 12, 1, 0, 172, -0.5f)}},
    {"input polarity",
     nullptr,
     [](T &t) { t.input(12)->input()->setPolarity(InputPolarity(1)); },
     {message(Channel, 12, 1, 0, 170, 1)}},
    {"input delay",
     nullptr,
     [](T &t) { t.input(12)->input()->setDelay(0.01f); },
     {message(Channel, 12, 3, 0, 8, 0.01f)}},
    {"input delay switch",
     nullptr,
     [](T &t) { t.input(12)->input()->setDelayEnabled(true); },
     {message(Channel, 12, 3, 0, 177, true)}},
    {"solo input trim stays an input-stage message",
     nullptr,
     [](T &t) { t.solo(0)->input()->setTrim(3.0f); },
     {message(Channel, 100, 1, 0, 30, 3.0f)}},
    {"solo input delay follows the solo channel",
     nullptr,
     [](T &t) { t.solo(0)->input()->setDelay(0.02f); },
     {message(Solo, 100, 3, 0, 8, 0.02f)}},
    {"tube on",
     nullptr,
     [](T &t) { t.input(7)->valvix()->setEnabled(true); },
     {message(Channel, 7, 4, 0, 28, true)}},
    {"tube bias",
     nullptr,
     [](T &t) { t.input(7)->valvix()->setBias(5); },
     {message(Channel, 7, 4, 0, 26, 5)}},
    {"tube drive",
     nullptr,
     [](T &t) { t.input(7)->valvix()->setDrive(2.0f); },
     {message(Channel, 7, 4, 0, 27, 2.0f)}},
    {"aux output trim",
     nullptr,
     [](T &t) { t.bus(0)->output()->setTrim(-3.0f); },
     {message(Channel, 64, 11, 0, 60, -3.0f)}},
    {"matrix output trim",
     nullptr,
     [](T &t) { t.session().matrixChannels()[0]->output()->setTrim(-3.0f); },
     {message(Channel, 89, 11, 0, 60, -3.0f)}},
    {"input output position",
     nullptr,
     [](T &t) { t.input(0)->output()->outputPositionProperty.set(PreFade, false, 0); },
     {message(Channel, 0, 11, 0, 163, 1)}},
    {"pre insert on",
     nullptr,
     [](T &t) { t.input(0)->preInsert()->setEnabled(true); },
     {message(Channel, 0, 7, 0, 180, true)}},
    {"post insert send trim",
     nullptr,
     [](T &t) { t.input(0)->postInsert()->setSendTrim(4.0f); },
     {message(Channel, 0, 7, 1, 60, 4.0f)}},
    {"recording insert return trim",
     nullptr,
     [](T &t) { t.input(0)->recordingInsert()->setReturnTrim(-4.0f); },
     {message(Channel, 0, 7, 2, 30, -4.0f)}},
    {"send to bus 3 at -10 dB",
     nullptr,
     [](T &t) { t.input(0)->busSends()->sendAt(3)->setGain(-10.0f); },
     {message(Channel, 0, 8, 3, 36, -10.0f)},
     true},
    {"send to bus 3 on",
     nullptr,
     [](T &t) { t.input(0)->busSends()->sendAt(3)->setEnabled(true); },
     {message(Channel, 0, 8, 3, 37, true)}},
    {"send to bus 3 before the fader",
     nullptr,
     [](T &t) { t.input(0)->busSends()->sendAt(3)->setPosition(PreFade); },
     {message(Channel, 0, 8, 3, 38, 1)}},
    {"send to bus 3 panned",
     nullptr,
     [](T &t) { t.input(0)->busSends()->sendAt(3)->panner()->balanceProperty.set(0.5f, false, 0); },
     {message(Channel, 0, 8, 3, 35, 0.5f)}},
    {"matrix input 5 to matrix bus 2",
     nullptr,
     [](T &t) { t.session().matrixInputs()[5]->matrixSends()[2]->setGain(-10.0f); },
     {message(Matrix, 5, 8, 2, 36, -10.0f)}},
    {"matrix input 5 to matrix bus 2 on",
     nullptr,
     [](T &t) { t.session().matrixInputs()[5]->matrixSends()[2]->setEnabled(true); },
     {message(Matrix, 5, 8, 2, 37, true)}},
};

// Sub-indexes for the filters depend on the block. In the equaliser's passband, high-pass is 1 and
// low-pass 0. In the multiband side-chain it is the reverse, high-pass 0 and low-pass 1, and the
// keyed side-chain follows that order with 3 and 2. Band types are translated as well: bell is 1,
// low shelf 3 and high shelf 4. The under mode of band dynamics is sent as true.
const Mapping processingMappings[] = {
    {"band 2 at +3 dB",
     nullptr,
     [](T &t) { t.input(0)->equaliser()->band(2)->setGain(3.0f); },
     {message(Channel, 0, 5, 2, 7, 3.0f)}},
    {"band 2 at 1000 Hz",
     nullptr,
     [](T &t) { t.input(0)->equaliser()->band(2)->setFrequency(1000); },
     {message(Channel, 0, 5, 2, 5, 1000.0f)}},
    {"band 2 Q",
     nullptr,
     [](T &t) { t.input(0)->equaliser()->band(2)->setQValue(2.0f); },
     {message(Channel, 0, 5, 2, 6, 2.0f)}},
    {"band 3 high shelf",
     nullptr,
     [](T &t) { t.input(0)->equaliser()->band(3)->setBandType(HighShelfBand); },
     {message(Channel, 0, 5, 3, 4, 4)}},
    {"band 0 low shelf",
     nullptr,
     [](T &t) { t.input(0)->equaliser()->band(0)->setBandType(LowShelfBand); },
     {message(Channel, 0, 5, 0, 4, 3)}},
    {"band 0 bell",
     [](T &t) { t.input(0)->equaliser()->band(0)->setBandType(LowShelfBand); },
     [](T &t) { t.input(0)->equaliser()->band(0)->setBandType(BellBand); },
     {message(Channel, 0, 5, 0, 4, 1)}},
    {"band dynamics under",
     [](T &t) { t.input(0)->equaliser()->band(1)->dynamicsModeProperty.set(Orvenna::Core::Over, false, 0); },
     [](T &t) { t.input(0)->equaliser()->band(1)->dynamicsModeProperty.set(Orvenna::Core::Under, false, 0); },
     {message(Channel, 0, 5, 1, 11, true)}},
    {"band dynamics threshold",
     nullptr,
     [](T &t) { t.input(0)->equaliser()->band(1)->dynamicsThresholdProperty.set(-20.0f, false, 0); },
     {message(Channel, 0, 5, 1, 14, -20.0f)}},
    {"band dynamics ratio",
     nullptr,
     [](T &t) { t.input(0)->equaliser()->band(1)->dynamicsRatioProperty.set(4.0f, false, 0); },
     {message(Channel, 0, 5, 1, 16, 4.0f)}},
    {"band dynamics attack",
     nullptr,
     [](T &t) { t.input(0)->equaliser()->band(1)->dynamicsAttackProperty.set(0.02f, false, 0); },
     {message(Channel, 0, 5, 1, 17, 0.02f)}},
    {"band dynamics release",
     nullptr,
     [](T &t) { t.input(0)->equaliser()->band(1)->dynamicsReleaseProperty.set(0.8f, false, 0); },
     {message(Channel, 0, 5, 1, 18, 0.8f)}},
    {"equaliser on",
     [](T &t) { t.input(0)->equaliser()->setEnabled(false); },
     [](T &t) { t.input(0)->equaliser()->setEnabled(true); },
     {message(Channel, 0, 5, 0, 2, true)}},
    {"solo equaliser on",
     [](T &t) { t.solo(1)->equaliser()->setEnabled(false); },
     [](T &t) { t.solo(1)->equaliser()->setEnabled(true); },
     {message(Solo, 101, 5, 0, 2, true)}},
    {"high-pass filter on",
     nullptr,
     [](T &t) { t.input(9)->equaliser()->passband()->setHighPassFilterEnabled(true); },
     {message(Channel, 9, 2, 1, 3, true)}},
    {"high-pass frequency",
     nullptr,
     [](T &t) { t.input(9)->equaliser()->passband()->setHighPassFilterFrequency(120.0f); },
     {message(Channel, 9, 2, 1, 5, 120.0f)}},
    {"low-pass filter on",
     nullptr,
     [](T &t) { t.input(9)->equaliser()->passband()->setLowPassFilterEnabled(true); },
     {message(Channel, 9, 2, 0, 3, true)}},
    {"low-pass frequency",
     nullptr,
     [](T &t) { t.input(9)->equaliser()->passband()->setLowPassFilterFrequency(8000.0f); },
     {message(Channel, 9, 2, 0, 5, 8000.0f)}},
    {"multiband dynamics on",
     nullptr,
     [](T &t) { t.input(9)->multiBandDynamics()->setEnabled(true); },
     {message(Channel, 9, 6, 0, 2, true)}},
    {"multiband side-chain high-pass",
     nullptr,
     [](T &t) { t.input(9)->multiBandDynamics()->passband()->setHighPassFilterFrequency(150.0f); },
     {message(Channel, 9, 6, 0, 5, 150.0f)}},
    {"multiband side-chain low-pass",
     nullptr,
     [](T &t) { t.input(9)->multiBandDynamics()->passband()->setLowPassFilterFrequency(9000.0f); },
     {message(Channel, 9, 6, 1, 5, 9000.0f)}},
    {"keyed side-chain high-pass",
     nullptr,
     [](T &t) { t.input(9)->keyedDynamics()->passband()->setHighPassFilterFrequency(150.0f); },
     {message(Channel, 9, 6, 3, 5, 150.0f)}},
    {"keyed side-chain low-pass",
     nullptr,
     [](T &t) { t.input(9)->keyedDynamics()->passband()->setLowPassFilterFrequency(9000.0f); },
     {message(Channel, 9, 6, 2, 5, 9000.0f)}},
    {"keyed processor threshold",
     nullptr,
     [](T &t) { t.input(9)->keyedDynamics()->processor()->setThreshold(-30.0f); },
     {message(Channel, 9, 6, 3, 14, -30.0f)}},
    {"keyed processor knee",
     nullptr,
     [](T &t) { t.input(9)->keyedDynamics()->processor()->setKnee(2); },
     {message(Channel, 9, 6, 3, 15, 2)}},
};

// Effect parameters need the matching programme in the slot, hence the preparations; the two type
// rows show the programme change itself as parameter 200, with 3 for the enhancer and 0 for none.
// Graphic equalisers put the band into the sub-index, so band 10 of equaliser 2 is sent with index
// 2 and sub-index 10, while trim and switch use sub-index 0.
const Mapping effectMappings[] = {
    {"slot 3 to the enhancer",
     nullptr,
     [](T &t) { t.effect(3)->setTypeWithoutReset(Enhancer); },
     {message(Fx, 3, 0, 0, 200, 3)}},
    {"slot 3 to no effect",
     [](T &t) { t.effect(3)->setTypeWithoutReset(Enhancer); },
     [](T &t) { t.effect(3)->setTypeWithoutReset(NoEffect); },
     {message(Fx, 3, 0, 0, 200, 0)}},
    {"enhancer low listen on",
     [](T &t) { t.effect(2)->setTypeWithoutReset(Enhancer); },
     [](T &t) { t.effect(2)->enhancer()->setLowListenEnabled(true); },
     {message(Fx, 2, 0, 0, 66, 1)}},
    {"chorus right delay",
     [](T &t) { t.effect(1)->setTypeWithoutReset(PianoChorus); },
     [](T &t) { emit t.effect(1)->chorus()->rightDelayChanged(10.0f, 20.0f); },
     {message(Fx, 1, 0, 1, 128, 20.0f)}},
    {"stereo-thicken high-pass 1234.7",
     [](T &t) { t.effect(4)->setTypeWithoutReset(StereoThicken); },
     [](T &t) { emit t.effect(4)->stereoThicken()->highPassFrequencyChanged(100.0f, 1234.7f); },
     {message(Fx, 4, 0, 0, 21, 1234.0f)}},
    {"ten-tap echoes",
     [](T &t) { t.effect(5)->setTypeWithoutReset(TenTapDelay); },
     [](T &t) { emit t.effect(5)->tenTapDelay()->echoesChanged(4, 5); },
     {message(Fx, 5, 0, 0, 132, 5.0f)}},
    {"phaser stages",
     [](T &t) { t.effect(6)->setTypeWithoutReset(Phaser); },
     [](T &t) { emit t.effect(6)->phaser()->stagesChanged(4.0f, 6.0f); },
     {message(Fx, 6, 0, 0, 137, 6.0f)}},
    {"graphic equaliser 2 band 10 at -6 dB",
     nullptr,
     [](T &t) { t.session().graphicEqualiserModel()->equaliserAt(2)->bands()[10]->setGain(-6.0f); },
     {message(GraphicEq, 2, 0, 10, 7, -6.0f)}},
    {"graphic equaliser 2 trim",
     nullptr,
     [](T &t) { t.session().graphicEqualiserModel()->equaliserAt(2)->setOutputTrim(-3.0f); },
     {message(GraphicEq, 2, 0, 0, 60, -3.0f)}},
    {"graphic equaliser 2 on",
     [](T &t) { t.session().graphicEqualiserModel()->equaliserAt(2)->setEnabled(false); },
     [](T &t) { t.session().graphicEqualiserModel()->equaliserAt(2)->setEnabled(true); },
     {message(GraphicEq, 2, 0, 0, 2, true)}},
};

// GoogleTest accepts letters, digits and underscores in the name of a parameterised test and needs
// each name to be unique within its suite. "band 2 at +3 dB" becomes "band2at3dB"; a second row
// that differs from it just by a sign would clash.
std::string mappingName(const testing::TestParamInfo<Mapping> &info)
{
    std::string name;
    // Walks the C string up to its terminating zero. The cast is needed because isalnum is
    // undefined for negative values, which a plain char can have.
    for (const char *c = info.param.change; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

} // namespace

// The prefix keeps the tables apart in the test names, so rows in different tables may share a
// description. The arrays stand above in the same source file and are therefore initialised before
// ValuesIn copies them.
INSTANTIATE_TEST_SUITE_P(Channels, ConnectorMappingTest, testing::ValuesIn(channelMappings), mappingName);
INSTANTIATE_TEST_SUITE_P(Processing, ConnectorMappingTest, testing::ValuesIn(processingMappings),
                         mappingName);
INSTANTIATE_TEST_SUITE_P(Effects, ConnectorMappingTest, testing::ValuesIn(effectMappings), mappingName);
