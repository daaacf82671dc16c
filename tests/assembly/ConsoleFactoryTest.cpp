/*
 * Creates a whole console through the console factory and checks it after the session defaults are
 * applied: channel lists, names, stereo modes, sends, solo channels, sockets and analysers. The
 * fixture connects its listeners before creating the console, so they record what is announced
 * while it is still being built. The remaining tests deal with meta types: a queued connection
 * copies its arguments by registered type, so several tests look the names up and then send values
 * through real queued connections.
 */
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "tests/support/ConsoleAssembly.h"

#include "assembly/CoreMetaTypes.h"
#include "assembly/console/Console.h"
#include "assembly/session/ISession.h"
#include "pluginhost/interface/InterfaceTypes.h"

#include "engine/messages/ConsoleMessage.h"
#include "engine/messages/EngineMessage.h"

#include "model/addresses/IChannelOscAddressBuilder.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/channels/SoloChannel.h"
#include "model/meters/ISpectrumAnalyzer.h"

#include <QCoreApplication>
#include <QMetaType>

#include <QSignalSpy>
#include <QThread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

using namespace OrvennaCore;
using Orvenna::Core::Mono;
using Orvenna::Core::Stereo;

namespace {

// Receives a message sent from another thread.
class MessageSink : public QObject
{
    Q_OBJECT
public:
    int received = 0;
    std::vector<int> modes;
public slots:
    void take(EMS::ConsoleMessage) { ++received; }
    // Records the new mode only; the previous one, passed first, is dropped.
    void takeMode(OrvennaCore::SoloMode, OrvennaCore::SoloMode now) { modes.push_back(int(now)); }
signals:
    void send(EMS::ConsoleMessage message);
};

// Passes a plug-in interface value on, as a connection by signature between threads does.
class InterfaceValueSink : public QObject
{
    Q_OBJECT
public:
    std::vector<int> channelTypes;
public slots:
    void take(Orvenna::InterfaceChannelType type) { channelTypes.push_back(int(type)); }
signals:
    void send(Orvenna::InterfaceChannelType type);
};

// The assembly is declared before the owner, so the owner is destroyed first and takes the console
// with it while the factories and state it was built from still exist. The console and session
// pointers own nothing.
class ConsoleFactoryTest : public testing::Test
{
protected:
    ConsoleFactoryTest()
    {
        qRegisterMetaType<ISession *>();
        // Connected before createConsole, because the session is announced during that call. The
        // sizes are read inside the signal, so a session announced before its lists were filled
        // would show up as wrong counts.
        QObject::connect(&c.sessionFactory, &ISessionFactory::sessionCreated, [this](ISession *session) {
            ++sessionsCreated;
            atSessionCreated = {session->inputChannels().size(), session->busChannels().size(),
                                session->effects().size(), session->soloChannels().size()};
        });
        QObject::connect(&c.channels.channelFactory, &IChannelFactory::inputChannelCreated,
                         [this](IInputChannel *channel) {
                             // The first three addresses are enough to show the numbering. They
                             // are read as each input is announced, before the session defaults
                             // are applied.
                             if (firstInputAddresses.size() < 3)
                                 firstInputAddresses.append(channel->input()->address());
                         });
        console = c.consoleFactory.createConsole(&owner);
        // Comes after creation, so the tests see the defaults, while the values recorded by the
        // listeners above date from before them.
        c.state.applySessionDefaults();
        session = console->session();
    }

    TestSupport::ConsoleAssembly c;
    QObject owner;
    int sessionsCreated = 0;
    std::vector<int> atSessionCreated;
    QStringList firstInputAddresses;
    IConsole *console = nullptr;
    ISession *session = nullptr;
};

TEST_F(ConsoleFactoryTest, InputChannelsOfTheWholeConsole)
{
    ASSERT_NE(session, nullptr);
    const auto &inputs = session->inputChannels();
    ASSERT_EQ(inputs.size(), 60);
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(inputs[i]->channelNumber(), i + 1);
        EXPECT_EQ(inputs[i]->addressNumber(), i);
    }
    EXPECT_EQ(firstInputAddresses, QStringList({"/channel/0/input", "/channel/1/input", "/channel/2/input"}));
    EXPECT_EQ(inputs[11]->name(), "Input 12");
}

TEST_F(ConsoleFactoryTest, BusMasterAndMatrixChannelsOfTheWholeConsole)
{
    const auto &buses = session->busChannels();
    ASSERT_EQ(buses.size(), 24);
    for (int i = 0; i < 24; ++i) {
        const int n = i + 1;
        SCOPED_TRACE(n);
        EXPECT_EQ(buses[i]->channelNumber(), n);
        // n counts from 1, so the addresses run from 64 for the first bus to 87 for the last.
        EXPECT_EQ(buses[i]->addressNumber(), 63 + n);
        // Buses 1 to 10 are auxes and the rest are groups numbered afresh: bus 10 is "Aux 10" and
        // bus 11 is "Group 1".
        EXPECT_EQ(buses[i]->name(), n <= 10 ? QString("Aux %1").arg(n) : QString("Group %1").arg(n - 10));
        if (n > 10) {
            EXPECT_EQ(buses[i]->busMode(), GroupBusMode);
        }
        // Each kind has its mono buses first. Auxes 1 to 5 are mono and 6 to 10 stereo; buses 11
        // to 17, Group 1 to Group 7, are mono and 18 to 24 stereo.
        const bool stereo = (n >= 6 && n <= 10) || n >= 18;
        EXPECT_EQ(buses[i]->currentStereoMode(), stereo ? Stereo : Mono);
    }

    IBusChannel *master = session->masterChannel();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->name(), "Master");
    EXPECT_EQ(master->channelNumber(), 25);
    EXPECT_EQ(master->addressNumber(), 88);
    EXPECT_EQ(master->currentStereoMode(), Stereo);

    const auto &matrices = session->matrixChannels();
    ASSERT_EQ(matrices.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(matrices[i]->channelNumber(), i + 1);
        EXPECT_EQ(matrices[i]->addressNumber(), 89 + i);
        EXPECT_EQ(matrices[i]->name(), QString("Matrix %1").arg(i + 1));
        EXPECT_EQ(matrices[i]->currentStereoMode(), Mono);
        EXPECT_EQ(matrices[i]->busSends(), nullptr);
    }
}

TEST_F(ConsoleFactoryTest, ControlGroupsAndSoloChannelsOfTheWholeConsole)
{
    const auto &groups = session->controlGroupChannels();
    ASSERT_EQ(groups.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(groups[i]->channelNumber(), i);
        // The number counts from 0 but the name from 1, so group number 0 is called "CG 1".
        EXPECT_EQ(groups[i]->name(), QString("CG %1").arg(i + 1));
        EXPECT_FLOAT_EQ(groups[i]->faderGain(), 0.0f);
    }

    const auto &solos = session->soloChannels();
    ASSERT_EQ(solos.size(), 2);
    EXPECT_EQ(solos[0]->addressNumber(), 100);
    EXPECT_EQ(solos[1]->addressNumber(), 101);
    EXPECT_EQ(solos[0]->soloBus(), 1);
    EXPECT_EQ(solos[1]->soloBus(), 2);
    EXPECT_EQ(solos[0]->currentStereoMode(), Stereo);
    EXPECT_EQ(solos[1]->currentStereoMode(), Stereo);
    EXPECT_EQ(c.channels.soloController.added, std::vector<ISoloChannel *>({solos[0]}));
}

TEST_F(ConsoleFactoryTest, OnlyInputToMasterSendsAreOnAfterDefaults)
{
    // A failed ASSERT_EQ leaves only this lambda, so the channels after it are still checked.
    // Matrix channels are not passed in, because their busSends() is null.
    auto check = [](IGangableChannel *channel, bool masterOn) {
        const QVector<IChannelBusSend *> sends = channel->busSends()->sends();
        ASSERT_EQ(sends.size(), 25);
        for (int b = 0; b < 25; ++b) {
            EXPECT_EQ(sends[b]->busNumber(), b);
            // Bus number 24 is the master, so an input has exactly one send on, and bus and master
            // channels have none.
            EXPECT_EQ(sends[b]->enabled(), masterOn && b == 24) << "bus " << b;
        }
    };
    for (IInputChannel *input : session->inputChannels())
        check(input, true);
    for (IBusChannel *bus : session->busChannels())
        check(bus, false);
    check(session->masterChannel(), false);
}

TEST_F(ConsoleFactoryTest, SoloChannelsWatchEveryChannelInOrder)
{
    std::vector<IChannel *> expected;
    // Inside this test's loops, c is a channel and hides the fixture's assembly of the same name.
    for (auto *c : session->inputChannels())
        expected.push_back(c);
    for (auto *c : session->busChannels())
        expected.push_back(c);
    expected.push_back(session->masterChannel());
    for (auto *c : session->matrixChannels())
        expected.push_back(c);
    for (auto *c : session->controlGroupChannels())
        expected.push_back(c);
    // 60 inputs, 24 buses, the master, 8 matrices and 10 control groups make 103. The solo
    // channels themselves are not watched.
    ASSERT_EQ(expected.size(), 103u);
    for (ISoloChannel *solo : session->soloChannels()) {
        auto *channel = dynamic_cast<SoloChannel *>(solo);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->watchedChannels(), expected);
    }
}

TEST_F(ConsoleFactoryTest, SessionIsAnnouncedOnceAndCompleteThenAnalysersFollow)
{
    EXPECT_EQ(sessionsCreated, 1);
    // Inputs, bus channels without the master, effects and solo channels, in the order the
    // listener stores them.
    EXPECT_EQ(atSessionCreated, std::vector<int>({60, 24, 8, 2}));
    EXPECT_NE(session->globalTapTempoControl(), nullptr);
    EXPECT_TRUE(session->macros().isEmpty());
    // One list: the scanners (the internal port, then "Local I/O"), and each scanner's port.
    ASSERT_EQ(console->portScanners().size(), 2);
    EXPECT_EQ(console->ports().size(), 2);
    EXPECT_EQ(console->ports().at(1)->name(), QStringLiteral("Local I/O"));
    EXPECT_EQ(console->consoleState(), &c.state);
    EXPECT_EQ(dynamic_cast<QObject *>(console)->parent(), &owner);

    // Analysers 0 and 1 are made after the session, in that order.
    const auto &receivers = c.channels.registry->receiverSockets();
    // Gives the position of an address in the registry's list of receivers, which stands here for
    // the order of creation. An address that is not found gives the list's size, so comparing with
    // the size tells whether it exists. A receiver is locked and used without a check, so those
    // visited must still be alive.
    auto at = [&](const QString &address) {
        const auto it = std::find_if(receivers.begin(), receivers.end(), [&](const auto &receiver) {
            return receiver.lock()->address() == address;
        });
        return int(it - receivers.begin());
    };
    // The last of the ten matrix inputs, taken as the last receiver the session makes.
    const int lastSessionSocket = at("/matrix/9/source");
    ASSERT_LT(lastSessionSocket, int(receivers.size()));
    EXPECT_LT(lastSessionSocket, at("/analyser/0/source"));
    EXPECT_LT(at("/analyser/0/source"), at("/analyser/1/source"));
    // Guards the indexing on the next line. Analyser 0 needs no such check: if it were absent, its
    // position would equal the size and the comparison above would fail.
    ASSERT_LT(at("/analyser/1/source"), int(receivers.size()));
    EXPECT_EQ(receivers[size_t(at("/analyser/1/source"))].lock()->dataScope(), 1);
    ASSERT_NE(console->spectrumAnalyzer1(), nullptr);
    ASSERT_NE(console->spectrumAnalyzer2(), nullptr);
    EXPECT_EQ(console->spectrumAnalyzer2()->meters().size(), 32);
}

TEST_F(ConsoleFactoryTest, ConsoleWideObjectsOfTheWholeConsole)
{
    ASSERT_NE(session->graphicEqualiserModel(), nullptr);
    IGraphicEqualiserModel *equalisers = session->graphicEqualiserModel();
    ASSERT_EQ(equalisers->equaliserCount(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(equalisers->equaliserAt(i)->bands().size(), 32);
    EXPECT_EQ(session->effects().size(), 8);
    EXPECT_EQ(session->matrixInputs().size(), 10);
    const auto &receivers = c.channels.registry->receiverSockets();
    // Samples the ends of each range: effects 0 and 7 of the eight, matrix inputs 0 and 9 of the
    // ten.
    for (const char *address : {"/fx/0/leftsource", "/fx/0/rightsource", "/fx/7/leftsource",
                                "/matrix/0/source", "/matrix/9/source", "/analyser/1/source"}) {
        const bool made = std::any_of(receivers.begin(), receivers.end(), [&](const auto &receiver) {
            return receiver.lock()->address() == address;
        });
        EXPECT_TRUE(made) << address;
    }
    QStringList generatorAddresses;
    for (const auto &entry : c.channels.registry->senderSockets()) {
        const auto sender = entry.lock();
        // Generators are picked out by socket type, in registry order. Unlike the receivers above,
        // senders that have expired are skipped.
        if (sender && sender->socketType() == 7)
            generatorAddresses << sender->address();
    }
    // Numbers 3 and 6 do not occur, so a generator's address number is not its position: the
    // fourth generator has number 4.
    EXPECT_EQ(generatorAddresses,
              QStringList({"/io/oscillator/input/0/signal", "/io/oscillator/input/1/signal",
                           "/io/oscillator/input/2/signal", "/io/oscillator/input/4/signal",
                           "/io/oscillator/input/5/signal", "/io/oscillator/input/7/signal",
                           "/io/oscillator/input/8/signal"}));
    EXPECT_EQ(dynamic_cast<Console *>(console)->signalGenerators().size(), 7);
}

TEST_F(ConsoleFactoryTest, EveryCoreMetaTypeNameResolves)
{
    // The console registers the plug-in interface's enumerations itself, with no plug-in host.
    const QStringList names = coreMetaTypeNames();
    ASSERT_EQ(names.size(), 43);
    for (const QString &name : names) {
        // Looks the name up at run time, as a connection by signature does; a name nobody
        // registered gives UnknownType.
        const int id = QMetaType::type(name.toLatin1());
        EXPECT_NE(id, QMetaType::UnknownType) << name.toStdString();
        // The size catches a name registered for the wrong type: milliseconds take 8 bytes and the
        // other plain values 4. Message types are left out of the size check.
        if (name == "std::chrono::milliseconds") {
            EXPECT_EQ(QMetaType::sizeOf(id), 8);
        } else if (!name.endsWith("Message")) {
            EXPECT_EQ(QMetaType::sizeOf(id), 4) << name.toStdString();
        }
    }
    // The solo signals' own types can be queued too.
    EXPECT_EQ(QMetaType::type("OrvennaCore::SoloBusType"), qMetaTypeId<SoloBusType>());
    // A second name for the same type, so both names must lead to one id.
    EXPECT_EQ(QMetaType::type("OrvennaCore::SoloBus"), qMetaTypeId<SoloBusType>());
    EXPECT_EQ(QMetaType::type("OrvennaCore::SoloMode"), qMetaTypeId<SoloMode>());
    EXPECT_EQ(QMetaType::type("EMS::EngineMessage"), qMetaTypeId<EMS::EngineMessage>());
    // The plug-in interface's enumerations are registered as themselves, so they queue as such.
    const std::vector<std::pair<const char *, int>> interfaceTypes{
        {"Orvenna::InterfaceChannelType", qMetaTypeId<Orvenna::InterfaceChannelType>()},
        {"Orvenna::InterfaceBusSendType", qMetaTypeId<Orvenna::InterfaceBusSendType>()},
        {"Orvenna::InterfaceMultiBandDynamicsMode", qMetaTypeId<Orvenna::InterfaceMultiBandDynamicsMode>()},
        {"Orvenna::InterfaceKeyedDynamicsMode", qMetaTypeId<Orvenna::InterfaceKeyedDynamicsMode>()},
        {"Orvenna::InterfaceEqualiserBandType", qMetaTypeId<Orvenna::InterfaceEqualiserBandType>()},
        {"Orvenna::InterfaceEqualiserBandDynamicsMode",
         qMetaTypeId<Orvenna::InterfaceEqualiserBandDynamicsMode>()},
        {"Orvenna::InterfaceInputPolarity", qMetaTypeId<Orvenna::InterfaceInputPolarity>()},
        {"Orvenna::InterfaceInsertType", qMetaTypeId<Orvenna::InterfaceInsertType>()},
        {"Orvenna::InterfaceMeterType", qMetaTypeId<Orvenna::InterfaceMeterType>()}};
    // Building the list above calls qMetaTypeId, which registers a type if need be. This loop
    // therefore shows that name, id and list agree, not who did the registering.
    for (const auto &[name, id] : interfaceTypes) {
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
        EXPECT_EQ(QMetaType::type(name), id) << name;
    }
}

TEST_F(ConsoleFactoryTest, ConsoleMessageCrossesAQueuedConnection)
{
    MessageSink sink;
    QThread sender;
    QObject source;
    // Signal and slot belong to the same object, which lives on this thread. Only the emission
    // happens elsewhere, and the queued connection brings the call back here.
    QObject::connect(&sink, &MessageSink::send, &sink, &MessageSink::take, Qt::QueuedConnection);
    // The source is the context object of the lambda below, so moving it makes the lambda, and
    // with it the emission, run on the sender thread.
    source.moveToThread(&sender);
    QObject::connect(&sender, &QThread::started, &source, [&sink] { emit sink.send(EMS::ConsoleMessage()); });
    sender.start();
    // Waits for at most about 200 x 5 ms, one second, and stops as soon as the message is in.
    for (int i = 0; i < 200 && sink.received == 0; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    // The thread has to be finished before the locals go, since a QThread must not be destroyed
    // while running and the lambda uses the sink.
    sender.quit();
    sender.wait();
    EXPECT_EQ(sink.received, 1);
}

TEST_F(ConsoleFactoryTest, SoloSignalsAreDeliveredQueuedByName)
{
    // A connection by signature looks the argument types up by their names.
    ISoloChannel *solo = session->soloChannels().front();
    MessageSink sink;
    ASSERT_TRUE(QObject::connect(solo, SIGNAL(soloModeChanged(OrvennaCore::SoloMode, OrvennaCore::SoloMode)),
                                 &sink, SLOT(takeMode(OrvennaCore::SoloMode, OrvennaCore::SoloMode)),
                                 Qt::QueuedConnection));
    // Picks whichever mode is not set now, so the call is a real change whatever the default is.
    const SoloMode other = solo->soloMode() == SingleSolo ? MultiSolo : SingleSolo;
    solo->setSoloMode(other);
    // Sender and receiver share this thread, so one round of events delivers the signal and no
    // waiting loop is needed.
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.modes, std::vector<int>({int(other)}));
}

// A suite of its own, so that ctest runs it in a process in which nothing else has named the types.
class ConsoleWithoutPluginHost : public ConsoleFactoryTest
{
};

TEST_F(ConsoleWithoutPluginHost, QueuesAPluginInterfaceValueByName)
{
    // The fixture has already built a console by now. The names are looked up as plain strings and
    // before the connection is made, because naming a type through qMetaTypeId would register it
    // here and prove nothing about the console.
    for (const char *name :
         {"Orvenna::InterfaceChannelType", "Orvenna::InterfaceBusSendType",
          "Orvenna::InterfaceMultiBandDynamicsMode", "Orvenna::InterfaceKeyedDynamicsMode",
          "Orvenna::InterfaceEqualiserBandType", "Orvenna::InterfaceEqualiserBandDynamicsMode",
          "Orvenna::InterfaceInputPolarity", "Orvenna::InterfaceInsertType", "Orvenna::InterfaceMeterType"})
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    InterfaceValueSink sink;
    ASSERT_TRUE(QObject::connect(&sink, SIGNAL(send(Orvenna::InterfaceChannelType)), &sink,
                                 SLOT(take(Orvenna::InterfaceChannelType)), Qt::QueuedConnection));
    // Arrives through the event loop, so the value has to be copied by the type registered under
    // that name.
    emit sink.send(Orvenna::InterfaceChannelType::Matrix);
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.channelTypes, std::vector<int>({int(Orvenna::InterfaceChannelType::Matrix)}));
}

TEST_F(ConsoleFactoryTest, ASecondConsoleIsIndependent)
{
    // Local, so the second console is destroyed at the end of this test, before the first. Both
    // come from the same factory and assembly.
    QObject secondOwner;
    IConsole *second = c.consoleFactory.createConsole(&secondOwner);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->session(), session);
    EXPECT_EQ(second->session()->inputChannels().size(), 60);
    // The fixture's listener is still connected and counts this session too.
    EXPECT_EQ(sessionsCreated, 2);
}

} // namespace

#include "ConsoleFactoryTest.moc"
