/*
 * Drives the controllers plug-ins use for meters, graphic equalisers, matrix sends, console
 * properties and snapshots, and checks both their answers and when their requests take effect.
 * Changes are asked for on "PluginThread", and many are only queued there: they reach the model
 * once the GUI thread handles its events. ConsoleFixture's fromPluginThread runs that event pass
 * itself, while onPluginThread of ProgramControllersTest leaves it to the test, which can then
 * look at the state in between. The meter tests call their controller directly and replace real
 * time with a clock moved by hand.
 */
#include "tests/pluginhost/ConsoleFixture.h"

#include "tests/app/ProgramRun.h"

#include "assembly/session/ISessionManager.h"
#include "pluginhost/ConsolePropertyController.h"
#include "pluginhost/GraphicEQController.h"
#include "pluginhost/MatrixController.h"
#include "pluginhost/MeterController.h"
#include "pluginhost/SnapshotController.h"

#include "database/tables/SqlPluginDataRepository.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IGraphicEqualiserModel.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/meters/IMeter.h"
#include "model/meters/IStereoMeter.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

using Orvenna::InterfaceMeterState;
using Type = Orvenna::InterfaceChannelType;

// A clock the test moves by hand, in nanoseconds.
struct SettableClock
{
    // Shared with every function clock() has handed out, so moving the time here also moves it
    // inside a controller that was built earlier.
    std::shared_ptr<std::atomic<qint64>> now = std::make_shared<std::atomic<qint64>>(0);
    Orvenna::Core::MeterController::Clock clock() const
    {
        // The function captures a copy of the pointer and not this, so it stays valid even if it
        // outlives the SettableClock.
        auto time = now;
        return [time] { return time->load(); };
    }
    // One millisecond adds 1,000,000, so 5000 ms adds 5,000,000,000, which a 32-bit integer could
    // not hold.
    void advanceMilliseconds(qint64 milliseconds) { *now += milliseconds * 1000 * 1000; }
};

// Counts the saves the session front end is asked for.
class CountingSessionManager : public Orvenna::Core::ISessionManager
{
public:
    void saveSession() override
    {
        ++saves;
        // Kept so that a test can tell a save made on the GUI thread from one made directly on the
        // plug-in thread; null until the first save.
        savedOn = QThread::currentThread();
    }
    int saves = 0;
    QThread *savedOn = nullptr;
};

// The controller is declared last because it is built from the fixture's meter store and the
// clock; being destroyed first, it never outlives either.
class MeterControllerTest : public testing::Test
{
protected:
    // number counts from 1, as channel numbers do, so 1 reads inputChannels()[0]; it must lie
    // between 1 and the count of input channels.
    std::shared_ptr<OrvennaCore::IMeter> inputMeter(int number, bool right = false) const
    {
        auto meter = f.session->inputChannels()[number - 1]->input()->meter();
        return right ? meter->right() : meter->left();
    }

    PluginHostTest::ConsoleFixture f;
    SettableClock time;
    Orvenna::Core::MeterController meters{f.assembly.channels.meterStore, time.clock()};
};

// A poll returns a meter when its state has changed or when its last report is more than 5000 ms
// old. Level 3 gives 0x0303, which is 3 * 256 + 3 = 771, under key 5 for listener 1.
TEST_F(MeterControllerTest, ReportsChangesAndAStaleRefreshOnly)
{
    auto meter = inputMeter(1);
    // A desktop meter's state is its level in both bytes.
    meter->setLevel(3);
    // Moves the clock off zero before the meter is known. After 5000 ms more it reads 5001, so a
    // refresh counted from clock zero would already be due and the third poll would fail.
    time.advanceMilliseconds(1);
    meters.registerMeter(meter->id(), 5, 1);

    EXPECT_EQ(meters.pollMeters(1), (std::vector<InterfaceMeterState>{{5, 771}}));
    EXPECT_TRUE(meters.pollMeters(1).empty());
    time.advanceMilliseconds(5000);
    EXPECT_TRUE(meters.pollMeters(1).empty()) << "5000 ms are not more than 5000 ms";
    // 5001 ms after the first report the unchanged state is due again, so the same 771 comes back.
    time.advanceMilliseconds(1);
    EXPECT_EQ(meters.pollMeters(1), (std::vector<InterfaceMeterState>{{5, 771}}));
    // No time has passed since the refresh, so only the change of level can bring this report.
    meter->setLevel(4);
    EXPECT_EQ(meters.pollMeters(1), (std::vector<InterfaceMeterState>{{5, 0x0404}}));
}

// Key 3 of listener 1 is registered twice, and the first meter keeps it: the poll gives the left
// level as 0x0101, not the right one as 0x0202. The same right meter can still be registered under
// key 9 for listener 2.
TEST_F(MeterControllerTest, KeysStayWithTheirFirstMeterAndListenersApart)
{
    auto left = inputMeter(2);
    auto right = inputMeter(2, true);
    left->setLevel(1);
    right->setLevel(2);
    meters.registerMeter(left->id(), 3, 1);
    meters.registerMeter(right->id(), 3, 1);
    meters.registerMeter(right->id(), 9, 2);
    // Unknown meters and listeners change nothing.
    meters.registerMeter(0xdeadbeef, 4, 1);
    // Listener 77 never registered anything. Polling it gives an empty list, and unregistering it
    // must leave the meters of listeners 1 and 2 in place, which the next polls show.
    EXPECT_TRUE(meters.pollMeters(77).empty());
    meters.unregisterMeters(77);

    EXPECT_EQ(meters.pollMeters(1), (std::vector<InterfaceMeterState>{{3, 0x0101}}));
    EXPECT_EQ(meters.pollMeters(2), (std::vector<InterfaceMeterState>{{9, 0x0202}}));
    // Removes listener 1 alone: the left meter's new level no longer reaches it, while the right
    // meter's change still reaches listener 2.
    meters.unregisterMeters(1);
    left->setLevel(3);
    EXPECT_TRUE(meters.pollMeters(1).empty());
    right->setLevel(4);
    EXPECT_EQ(meters.pollMeters(2), (std::vector<InterfaceMeterState>{{9, 0x0404}}));
}

// A level of 0 is not reported on the first poll, unlike the level 3 of the first test. Only the
// refresh after more than 5000 ms delivers the state 0, so a listener has to take a silent meter
// as being at rest until then.
TEST_F(MeterControllerTest, AQuietMeterWaitsForItsFirstRefresh)
{
    auto meter = inputMeter(3);
    meter->setLevel(0);
    meters.registerMeter(meter->id(), 1, 1);
    EXPECT_TRUE(meters.pollMeters(1).empty());
    time.advanceMilliseconds(5001);
    EXPECT_EQ(meters.pollMeters(1), (std::vector<InterfaceMeterState>{{1, 0}}));
}

// Requests for equaliser 99 or band 32 are dropped, and reads of them answer zero gains, 0.0 or
// false. Valid requests are visible once fromPluginThread has let the GUI thread apply them.
TEST(GraphicEQControllerTest, BandRequestsNeedAnEqualiserAndABand)
{
    PluginHostTest::ConsoleFixture f;
    Orvenna::Core::GraphicEQController controller(f.session->graphicEqualiserModel());
    auto *first = f.session->graphicEqualiserModel()->equaliserAt(0);
    // The controller is asked by equaliser number, while first was fetched by index. The checks on
    // first below only mean something if both are 0.
    ASSERT_EQ(first->equaliserNumber(), 0);

    EXPECT_EQ(controller.graphicEQBandGains(99), Orvenna::InterfaceGraphicEQBandGains{});
    f.fromPluginThread([&] {
        controller.setGraphicEQBandGain(0, 32, 5.0f);
        controller.setGraphicEQBandGain(0, 4, 5.0f);
        controller.setGraphicEQEnabled(0, true);
        controller.setGraphicEQBandGain(99, 4, 5.0f);
    });
    // All gains start at zero and only band 4 is set, so comparing the whole array also shows that
    // the write to band 32 did not land on another band.
    Orvenna::InterfaceGraphicEQBandGains expected{};
    expected[4] = 5.0f;
    EXPECT_EQ(controller.graphicEQBandGains(0), expected);
    EXPECT_FLOAT_EQ(first->bands()[4]->gain(), 5.0f);
    EXPECT_FLOAT_EQ(controller.graphicEQBandGain(0, 32), 0.0f);
    EXPECT_TRUE(controller.graphicEQEnabled(0));
    EXPECT_FALSE(controller.graphicEQEnabled(99));

    f.fromPluginThread([&] { controller.flattenGraphicEQ(0); });
    EXPECT_EQ(controller.graphicEQBandGains(0), Orvenna::InterfaceGraphicEQBandGains{});
}

// A send is addressed by its matrix's index and by the bus number it carries. The test reads that
// number from the send, because its place in the list, 2, need not be the same. Requests for
// matrix 99 or send 999 change nothing and read as 0.0, false or an empty name.
TEST(MatrixControllerTest, SendsAreFoundByMatrixAndSendNumber)
{
    PluginHostTest::ConsoleFixture f;
    Orvenna::Core::MatrixController controller(f.session->matrixInputs(), f.session);
    auto *send = f.session->matrixInputs()[1]->matrixSends()[2];
    f.fromPluginThread([&] {
        controller.setMatrixSendGain(1, send->busNumber(), -12.0f);
        controller.setMatrixSendEnabled(1, send->busNumber(), true);
        controller.setMatrixSendGain(99, 0, -3.0f);
    });
    EXPECT_FLOAT_EQ(send->gain(), -12.0f);
    EXPECT_TRUE(send->enabled());
    EXPECT_FLOAT_EQ(controller.matrixSendGain(1, send->busNumber()), -12.0f);
    EXPECT_FLOAT_EQ(controller.matrixSendGain(99, 0), 0.0f);
    EXPECT_FALSE(controller.matrixSendEnabled(1, 999));
    EXPECT_EQ(controller.matrixName(1), f.session->matrixInputs()[1]->name());
    EXPECT_TRUE(controller.matrixName(99).isEmpty());
}

// With an empty list there is no matrix input to carry a request to the GUI thread, so the session
// given as second argument has to do it. The session does have matrix inputs, yet the controller
// looks only in its list: the gain reads 0.0 and not -12.0.
TEST(MatrixControllerTest, WithoutMatrixInputsTheGivenContextCarriesTheRequests)
{
    PluginHostTest::ConsoleFixture f;
    Orvenna::Core::MatrixController controller({}, f.session);
    f.fromPluginThread([&] { controller.setMatrixSendGain(0, 0, -12.0f); });
    EXPECT_FLOAT_EQ(controller.matrixSendGain(0, 0), 0.0f);
}

TEST(ConsolePropertyControllerTest, CountsAndLayoutsOfTheFactoryConsole)
{
    PluginHostTest::ConsoleFixture f;
    // The session manager and the plug-in data store may be null here because this test neither
    // saves nor loads anything.
    Orvenna::Core::ConsolePropertyController controller(f.assembly.channels.settings, f.session, nullptr,
                                                        nullptr);
    // The last entry is a value outside the named types and must count as 0 channels.
    const std::vector<std::pair<Type, int>> counts{
        {Type::Input, 60},        {Type::Bus, 25},   {Type::Aux, 10},
        {Type::Group, 14},        {Type::Master, 1}, {Type::Matrix, 8},
        {Type::ControlGroup, 10}, {Type::Solo, 2},   {static_cast<Type>(100), 0}};
    for (const auto &[type, count] : counts)
        EXPECT_EQ(controller.channelCount(type), count) << int(type);
    // Counted separately from the channels of type Matrix, of which there are 8.
    EXPECT_EQ(controller.matrixCount(), 10);
    EXPECT_EQ(controller.graphicEQCount(), 16);

    // Ten modes of 0 followed by fifteen of 1 make 25 entries, one for each bus channel counted
    // above.
    std::vector<qint32> modes(10, 0);
    modes.insert(modes.end(), 15, 1);
    EXPECT_EQ(controller.busChannelModes(), modes);

    // Sets one channel each way: Stereo is then reported as 1 for the master and Mono as 0 for the
    // first bus channel.
    f.session->masterChannel()->stereoModeProperty.set(Orvenna::Core::Stereo, false, 0);
    f.session->busChannels()[0]->stereoModeProperty.set(Orvenna::Core::Mono, false, 0);
    const std::vector<qint32> buses = controller.channelStereoStates(Type::Bus);
    // Stops the test on a wrong size, since back() and front() must not be called on an empty
    // vector.
    ASSERT_EQ(buses.size(), 25u);
    EXPECT_EQ(buses.back(), 1);
    EXPECT_EQ(buses.front(), 0);
    EXPECT_EQ(controller.channelStereoStates(Type::Master), std::vector<qint32>{1});
    EXPECT_EQ(controller.channelStereoStates(Type::Aux).size(), 10u);
    EXPECT_TRUE(controller.channelStereoStates(Type::Unknown).empty());
    EXPECT_FALSE(controller.isQeskConsole());
    EXPECT_EQ(controller.consoleName(), f.assembly.channels.settings->consoleIdentityText());
}

// Runs the controllers against a whole program with a clean session loaded. The notices are
// declared before the run that takes them, and so outlive it.
class ProgramControllersTest : public testing::Test
{
protected:
    ProgramControllersTest()
    {
        run.loadCleanSession();
        pluginThread.setObjectName(QStringLiteral("PluginThread"));
        onThread.moveToThread(&pluginThread);
        pluginThread.start();
    }
    // The thread has to be finished before the members go, because destroying a QThread that is
    // still running aborts the program.
    ~ProgramControllersTest() override
    {
        pluginThread.quit();
        pluginThread.wait();
    }
    // Returns when work has run, but without handling the GUI thread's events, so whatever work
    // queued is still pending. It must not be called from the plug-in thread, which would then
    // wait for itself.
    void onPluginThread(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(&onThread, work, Qt::BlockingQueuedConnection);
    }

    AppTest::Notices notices;
    AppTest::ProgramRun run{notices};
    QThread pluginThread;
    QObject onThread;
};

TEST_F(ProgramControllersTest, SnapshotRequestsReturnAtOnceAndApplyOnTheGuiThread)
{
    // The deleter does nothing, so the controller gets the shared pointer it asks for while the
    // manager's lifetime stays with the run.
    std::shared_ptr<OrvennaCore::ISnapshotManager> manager(run.manager,
                                                           [](OrvennaCore::ISnapshotManager *) {});
    Orvenna::Core::SnapshotController controller(manager);
    QCoreApplication::processEvents();
    const int before = run.manager->snapshotCount();
    EXPECT_EQ(controller.snapshotCount(), before);

    // Creating at before adds the snapshot with number before + 1: with one snapshot present,
    // createSnapshot(1) makes number 2. The request has returned by the next line, but the count
    // only rises after settle().
    onPluginThread([&] { controller.createSnapshot(ushort(before)); });
    EXPECT_EQ(run.manager->snapshotCount(), before);
    run.settle();
    EXPECT_EQ(run.manager->snapshotCount(), before + 1);
    EXPECT_EQ(controller.snapshotCount(), before + 1);

    onPluginThread([&] { controller.renameSnapshot(ushort(before + 1), QStringLiteral("Chorus")); });
    run.settle();
    EXPECT_EQ(controller.snapshotName(ushort(before + 1)), QStringLiteral("Chorus"));
    onPluginThread([&] { controller.loadSnapshot(ushort(before + 1)); });
    run.settle();
    // Waits for the number itself, since a load need not be complete after one settle().
    EXPECT_TRUE(AppTest::settleUntil([&] { return controller.currentSnapshotNumber() == before + 1; }));
    EXPECT_TRUE(controller.snapshotName(999).isEmpty());
}

TEST_F(ProgramControllersTest, ControllersThatGoFirstLeaveTheManagerAndSessionSignalsHarmless)
{
    std::shared_ptr<OrvennaCore::ISnapshotManager> manager(run.manager,
                                                           [](OrvennaCore::ISnapshotManager *) {});
    auto snapshots = std::make_unique<Orvenna::Core::SnapshotController>(manager);
    auto properties = std::make_unique<Orvenna::Core::ConsolePropertyController>(
        run.resolver->consoleSettings(), &run.session(), nullptr,
        run.resolver->sessionRepositories().pluginData);
    // Both controllers go while the manager and the session live on. A connection left behind
    // would be called on a deleted object by the create, load, rename and file changes below.
    snapshots.reset();
    properties.reset();

    const int before = run.manager->snapshotCount();
    run.manager->createSnapshot(ushort(before));
    run.settle();
    run.manager->loadSnapshot(ushort(before + 1));
    run.settle();
    run.session().setName(QStringLiteral("After the plug-ins"));
    run.session().setFileUrl(QStringLiteral("file:///home/engineer/after.session"));
    QCoreApplication::processEvents();
    EXPECT_EQ(run.manager->snapshotCount(), before + 1);
}

// The file name is what follows the last slash, or the whole text if there is none. Saving the
// session is queued for the GUI thread, so the counter is still 0 when onPluginThread returns and
// 1 after the event pass.
TEST_F(ProgramControllersTest, SessionTextsPluginDataAndSavesGoThroughTheSessionsThread)
{
    // Handed over as a plain pointer, so it is declared before the controller in order to outlive
    // it.
    CountingSessionManager sessionManager;
    Orvenna::Core::ConsolePropertyController controller(run.resolver->consoleSettings(), &run.session(),
                                                        &sessionManager,
                                                        run.resolver->sessionRepositories().pluginData);
    run.session().setFileUrl(QStringLiteral("file:///home/engineer/shows/gig.session"));
    QCoreApplication::processEvents();
    EXPECT_EQ(controller.sessionFileName(), QStringLiteral("gig.session"));
    run.session().setFileUrl(QStringLiteral("gig"));
    EXPECT_EQ(controller.sessionFileName(), QStringLiteral("gig"));
    run.session().setName(QStringLiteral("Festival"));
    EXPECT_EQ(controller.sessionName(), run.session().name());

    // The leading zero byte would cut the data short if it were ever treated as a terminated
    // string.
    const QByteArray data = QByteArray::fromHex("00ff10");
    onPluginThread([&] {
        controller.savePluginData(9, data);
        controller.saveSession();
    });
    EXPECT_EQ(sessionManager.saves, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(sessionManager.saves, 1);
    EXPECT_EQ(sessionManager.savedOn, QThread::currentThread());
    // The row is written asynchronously, so the test waits until it is in the table before reading
    // it back.
    EXPECT_TRUE(DatabaseTest::waitUntil([&] {
        return DatabaseTest::queryInts(run.worker, "SELECT COUNT(*) FROM PluginData WHERE pluginId = 9") ==
               std::vector<std::int64_t>{1};
    }));
    QByteArray loaded;
    // The blocking call returns after loaded has been assigned, so no event pass is needed. Id 8
    // was never saved and gives empty data.
    onPluginThread([&] { loaded = controller.loadPluginData(9); });
    EXPECT_EQ(loaded, data);
    EXPECT_TRUE(controller.loadPluginData(8).isEmpty());
}

} // namespace
