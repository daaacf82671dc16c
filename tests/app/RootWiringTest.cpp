/*
 * Checks how the dependency resolver, the program's root object, builds its services, shares them
 * and places them on threads. Most tests start a program in a session folder of their own, ask the
 * getters in differing orders or with differing parents, and compare the pointers, parents and
 * threads they get back. Others change something on one side, such as a core fader or the plug-in
 * layout controller, and watch for the effect on the other. Tests of construction, destruction and
 * start-up make the resolver themselves, with a plain QObject in the role of the application that
 * must be declared before it.
 */
#include "tests/app/ProgramRun.h"

#include "app/services/ConsoleStatus.h"
#include "app/services/GpioController.h"
#include "assembly/presets/PresetManager.h"
#include "assembly/scopes/SoloController.h"
#include "engine/CoreEngineConnector.h"
#include "engine/link/Engine.h"
#include "io/cardslots/WrexaController.h"
#include "io/ports/PortScannerFactory.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IInputChannel.h"
#include "pluginhost/CorePluginManager.h"
#include "pluginhost/IUiPluginManager.h"
#include "pluginhost/UiPluginManager.h"
#include "pluginhost/UiSharedViewState.h"
#include "ui/channels/channels/Channel.h"
#include "ui/channels/channels/IGang.h"
#include "ui/channels/console/BankManager.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/console/ConsoleBanks.h"
#include "ui/channels/meters/MeterFactory.h"
#include "ui/channels/presets/OrderedPresetGroupModel.h"
#include "ui/channels/presets/PresetGroupsModel.h"
#include "ui/channels/presets/PresetManager.h"
#include "ui/io/GangManager.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/wrexa/WrexaEmulation.h"

#include <QThread>

#include <functional>
#include <mutex>

#include <gtest/gtest.h>

namespace {

using AppTest::Notices;
using AppTest::ProgramRun;

// The root is only constructed here, and initialise() is not called. Construction alone already
// enters the root and its application in the process-wide record, while the getters checked below
// still return null.
TEST(RootWiring, BeforeInitialiseTheThreadBuiltSlotsAreEmpty)
{
    QObject application;
    UserInterface::DependencyResolver root({"pelmora"}, &application, {1, {}, {}});
    EXPECT_EQ(UserInterface::DependencyResolver::globalInstance().resolver, &root);
    EXPECT_EQ(UserInterface::DependencyResolver::globalInstance().application, &application);
    EXPECT_FALSE(root.engine());
    EXPECT_FALSE(root.cardSlotController());
    EXPECT_FALSE(root.cardSlotEmulation());
    EXPECT_EQ(root.consoleStatus(), nullptr);
    EXPECT_FALSE(root.database());
}

// The inner scope destroys the root while the application object is still alive. The application
// entry must therefore be cleared by the root's own end, not by the application's.
TEST(RootWiring, TheDestroyedRootLeavesTheProcessWideRecord)
{
    QObject application;
    {
        UserInterface::DependencyResolver root({"pelmora"}, &application);
    }
    EXPECT_EQ(UserInterface::DependencyResolver::globalInstance().resolver, nullptr);
    EXPECT_EQ(UserInterface::DependencyResolver::globalInstance().application, nullptr);
}

// Gives each test a fresh session folder and notices. Both are made before the test body runs and
// destroyed after it, so they outlast any program the body starts.
class RootWiringTest : public testing::Test
{
protected:
    DatabaseTest::TemporarySessionDirectory folder;
    Notices notices;
};

// Thread affinity is checked by name and by pointer, since two different threads could carry the
// same object name. The console status is the contrast: it belongs to the thread the test runs on.
TEST_F(RootWiringTest, TheEngineSideAndTheCardSlotsLiveOnTheEngineThread)
{
    ProgramRun run(notices);
    const auto engine = run.resolver->engine();
    const auto cardSlots = run.resolver->cardSlotController();
    ASSERT_TRUE(engine);
    ASSERT_TRUE(cardSlots);
    EXPECT_EQ(engine->thread()->objectName(), "EngineThread");
    EXPECT_EQ(cardSlots->thread()->objectName(), "EngineThread");
    EXPECT_EQ(cardSlots->thread(), engine->thread());
    // Both slots are emulated; the emulation keeps one emulator for each.
    const auto emulation = run.resolver->cardSlotEmulation();
    ASSERT_TRUE(emulation);
    EXPECT_TRUE(emulation->isEmulationEnabled());
    // Asking twice for slot 0 must give the same emulator, and slot 1 another one, so emulators
    // are kept by slot and not made on each call.
    EXPECT_EQ(emulation->emulatorFor(0), emulation->emulatorFor(0));
    EXPECT_NE(emulation->emulatorFor(0), emulation->emulatorFor(1));
    EXPECT_EQ(run.resolver->consoleStatus()->thread(), QThread::currentThread());
}

TEST_F(RootWiringTest, EachServiceIsBuiltOnceWhoeverAsksFirst)
{
    ProgramRun run(notices);
    UserInterface::DependencyResolver &root = *run.resolver;
    // A second possible parent. A getter that built a new object for each caller would return a
    // different pointer for this one.
    QObject other;
    // The builders and the getters share one solo controller, console and snapshot manager.
    EXPECT_EQ(root.coreSoloController(&other), root.coreSoloController(&run.application));
    // Although asked for with other, the controller still belongs to the application, so it does
    // not die with a caller's object.
    EXPECT_EQ(root.coreSoloController(&other)->parent(), &run.application);
    // ProgramRun already holds the console and the snapshot manager, so these compare the getters
    // with what the run itself uses.
    EXPECT_EQ(root.coreConsole(&other), run.console);
    EXPECT_EQ(root.snapshotManager(&other), run.manager);
    EXPECT_EQ(root.sampleRateObserver(&other), root.sampleRateObserver(&run.application));
    EXPECT_EQ(root.uiGpioController(&other), root.uiGpioController(&run.application));
    EXPECT_EQ(root.scopeManager(), root.scopeManager());
    EXPECT_EQ(root.coreGangManager(), root.coreGangManager());
    EXPECT_EQ(root.corePresetManager(), root.corePresetManager());
    EXPECT_EQ(root.socketInfoRepository(), root.sessionRepositories().socketInfos);
    // The port scanner factory is new on every call.
    const auto first = root.localPortFactory();
    // The first factory is still held while the second is made, so the second cannot reuse its
    // address and the inequality proves two objects.
    const auto second = root.localPortFactory();
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::dynamic_pointer_cast<Orvenna::Core::PortScannerFactory>(first));
}

// Writes through the view and reads the value back from both the view and the core controller, so
// a value kept only in the view would fail.
TEST_F(RootWiringTest, TheGpioViewFollowsTheCoreController)
{
    ProgramRun run(notices);
    Orvenna::UI::GpioController *gpio = run.resolver->uiGpioController(&run.application);
    QSignalSpy changed(gpio, &Orvenna::UI::GpioController::outputChanged);
    EXPECT_FALSE(gpio->input());
    gpio->setOutput(true);
    EXPECT_TRUE(gpio->output());
    EXPECT_TRUE(run.resolver->coreGpioController()->output());
    // Writing the same value again must still be announced. The two calls of setOutput(true) give
    // a count of 2, where a check for change would give 1.
    gpio->setOutput(true);
    EXPECT_EQ(changed.count(), 2) << "the core controller announces every write";
}

// Moves a fader in the core model and counts what the engine connector announces. The test runs no
// event loop between the move and the count, so the message must be pending by then. At least one
// is asked for, since a move may cause several.
TEST_F(RootWiringTest, ChannelFaderMovesBecomeConsoleMessagesForTheEngine)
{
    ProgramRun run(notices);
    QSignalSpy messages(run.resolver->engineConnector(),
                        &UserInterface::CoreEngineConnector::consoleMessagePending);
    OrvennaCore::IInputChannel *input = run.session().inputChannels().at(2);
    input->setFaderGain(-12.0f);
    EXPECT_GE(messages.count(), 1) << "an input channel reaches the connector";
    // Without this the message of the input channel would satisfy the check for the bus channel
    // too.
    messages.clear();
    OrvennaCore::IBusChannel *bus = run.session().busChannels().at(0);
    bus->setFaderGain(-6.0f);
    EXPECT_GE(messages.count(), 1) << "a bus channel reaches the connector";
}

// Collects the debug lines of the running test.
class LogLines
{
public:
    // Puts record() in place of the current message handler, and the destructor puts the former
    // one back. Only one instance may exist at a time, since a second would save record() itself
    // as the former handler.
    LogLines() { s_previous = qInstallMessageHandler(&LogLines::record); }
    ~LogLines() { qInstallMessageHandler(s_previous); }
    static QStringList lines()
    {
        // The copy is made under the lock, so the caller can search it while other threads go on
        // logging.
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_lines;
    }

private:
    // Qt takes a plain function as handler, so this is static and so is the state it uses. It runs
    // on whichever thread logs, hence the mutex. Messages are collected and not passed on to the
    // former handler.
    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_lines << message;
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
};

// A first program leaves an autosave with a snapshot in it, then a second root starts in the same
// folder and must find none. The inner scope ends the first program before the second opens the
// file.
TEST_F(RootWiringTest, ACleanStartDeletesTheOldAutosaveBeforeTheDatabaseOpensIt)
{
    {
        ProgramRun run(notices);
        run.loadSession();
        // The new snapshot gets number 2, which is below the limit in the query at the end. It
        // would be counted there if the old file survived.
        EXPECT_EQ(run.manager->createSnapshot(), 2);
        run.settle();
    }
    // Installed before initialise() so that a line logged during start-up is caught.
    LogLines log;
    QObject application;
    UserInterface::DependencyResolver root({"pelmora"}, &application);
    ASSERT_TRUE(root.initialise(&application, false, true));
    // Waiting on the result makes sure the session is open before the query below runs.
    root.database()->openSession(false).get();
    EXPECT_TRUE(LogLines::lines().contains(
        "Application started by requesting deleting the old file. File removed..."));
    // The log line alone would not prove an empty database, so the table is counted as well.
    // Snapshot numbers from 65534 up are left out of the count.
    EXPECT_EQ(DatabaseTest::queryInts(*root.database(), "SELECT count(*) FROM Snapshot WHERE number < 65534"),
              std::vector<std::int64_t>{0});
}

TEST_F(RootWiringTest, ThePluginHostsShareOneViewStateWhicheverIsAskedFirst)
{
    // Each pass starts a new program, because within one run only the first request can build the
    // view state. The flag is streamed into a failure to tell which order broke.
    for (const bool viewStateFirst : {true, false}) {
        ProgramRun run(notices);
        UserInterface::DependencyResolver &root = *run.resolver;
        Orvenna::UI::UiSharedViewState *viewState = nullptr;
        if (viewStateFirst)
            viewState = root.uiSharedViewState(&run.application);
        const auto uiHost = root.uiPluginManager(&run.application);
        ASSERT_TRUE(uiHost);
        if (!viewStateFirst)
            viewState = root.uiSharedViewState(&run.application);
        EXPECT_EQ(root.uiSharedViewState(&run.application), viewState) << viewStateFirst;
        EXPECT_EQ(root.uiPluginManager(&run.application), uiHost);
        // The plug-ins' layout controller steers the one view state.
        uiHost->layoutController()->setSelectedSnapshot(4);
        // The value 4 was set through the plug-in host and is read from the root's view state,
        // which works only if both use the same object.
        EXPECT_EQ(viewState->selectedSnapshot(), 4);

        const auto coreHost = root.corePluginManager();
        ASSERT_TRUE(coreHost);
        EXPECT_EQ(root.corePluginManager(), coreHost);
        // The core host must live on the root's own plug-in thread, and that thread must be
        // running for queued calls to reach it.
        EXPECT_EQ(coreHost->thread()->objectName(), "PluginThread");
        EXPECT_EQ(coreHost->thread(), &root.pluginThread());
        EXPECT_TRUE(root.pluginThread().isRunning());
    }
}

// Covers two things in both orders of asking: a reload of the core presets reaches the ordered
// model, and at shutdown the core preset manager is gone before the groups model is destroyed.
TEST_F(RootWiringTest, OnePresetGroupsModelListensToTheCorePresetsAndOutlivesThem)
{
    for (const bool orderedFirst : {true, false}) {
        // A weak pointer lets the test see when the manager ends without keeping it alive. It and
        // the flag stand outside the inner scope because they are used while the program in it is
        // torn down.
        std::weak_ptr<Orvenna::Core::PresetManager> corePresets;
        bool presetsGoneFirst = false;
        {
            ProgramRun run(notices);
            UserInterface::DependencyResolver &root = *run.resolver;
            Orvenna::UI::OrderedPresetGroupModel *ordered = nullptr;
            if (orderedFirst)
                ordered = root.orderedPresetGroupModel(&run.application);
            corePresets = root.corePresetManager();
            if (!orderedFirst)
                ordered = root.orderedPresetGroupModel(&run.application);
            auto *groups = qobject_cast<Orvenna::UI::PresetGroupsModel *>(ordered->sourceModel());
            ASSERT_TRUE(groups);
            // The core manager tells the groups model under the ordered one of a reload.
            QSignalSpy reset(ordered, &QAbstractItemModel::modelReset);
            // lock() gives a shared pointer for this statement only, so the test holds no owner
            // when the program ends.
            corePresets.lock()->reload();
            EXPECT_GE(reset.count(), 1) << orderedFirst;
            EXPECT_EQ(root.uiPresetManager(&run.application), root.uiPresetManager(&run.application));
            // Runs during the teardown at the end of the scope, when the groups model is
            // destroyed. The flag becomes true only if the core manager has expired by then, and
            // stays false if the model is not destroyed at all.
            QObject::connect(groups, &QObject::destroyed, [&] { presetsGoneFirst = corePresets.expired(); });
        }
        EXPECT_TRUE(presetsGoneFirst) << orderedFirst;
    }
}

// Repeated requests must return one gang manager, parented to the application. The gangs it
// creates are separate objects handed to the caller.
TEST_F(RootWiringTest, TheGangViewWrapsTheCoreGangManager)
{
    ProgramRun run(notices);
    UserInterface::DependencyResolver &root = *run.resolver;
    UserInterface::GangManager *gangs = root.uiGangManager(&run.application);
    ASSERT_TRUE(gangs);
    EXPECT_EQ(root.uiGangManager(&run.application), gangs);
    EXPECT_EQ(gangs->parent(), &run.application);
    // Both kinds of gang are made for QML, which owns them.
    run.loadCleanSession();
    // The unique pointers take the ownership QML would have, so the gangs are deleted at the end
    // of the test.
    const std::unique_ptr<UserInterface::IGang> channels(gangs->createChannelGang());
    const std::unique_ptr<UserInterface::IGang> equalisers(gangs->createGEQGang());
    ASSERT_TRUE(channels);
    ASSERT_TRUE(equalisers);
    // A null parent means no other QObject will delete the gang, so its new owner has to.
    EXPECT_EQ(equalisers->parent(), nullptr);
    EXPECT_TRUE(equalisers->gangColor().isValid());
}

TEST_F(RootWiringTest, ThePersistenceGraphIsBuiltOnceWhicheverFrontAsksFirst)
{
    using Root = UserInterface::DependencyResolver;
    // Each entry pairs a name for failure messages with the call that is made before any other on
    // a new root.
    const std::pair<const char *, std::function<void(Root &, QObject &)>> firsts[] = {
        {"sessionManager", [](Root &root, QObject &app) { root.sessionManager(&app); }},
        {"bankManager", [](Root &root, QObject &app) { root.bankManager(&app); }},
        {"coreGpioController", [](Root &root, QObject &) { root.coreGpioController(); }},
        {"corePluginManager", [](Root &root, QObject &) { root.corePluginManager(); }}};
    for (const auto &[name, askFirst] : firsts) {
        // A new application and root for each entry, so that services built for the previous one
        // cannot hide a fault in the order.
        QObject application;
        const auto root = AppTest::startedRoot(application);
        askFirst(*root, application);
        OrvennaCore::SnapshotManager *const snapshots = root->snapshotManager(&application);
        UserInterface::SessionManager *const sessions = root->sessionManager(&application);
        UserInterface::BankManager *const banks = root->bankManager(&application);
        ASSERT_TRUE(snapshots && sessions && banks) << name;
        // These are asked for after the managers. The comparisons that follow then show that
        // building them did not replace a manager handed out earlier.
        root->coreGpioController();
        root->corePluginManager();
        EXPECT_EQ(root->snapshotManager(&application), snapshots) << name;
        EXPECT_EQ(root->sessionManager(&application), sessions) << name;
        EXPECT_EQ(root->bankManager(&application), banks) << name;
        // Equal pointers would not reveal a duplicate that was built and left aside, so the
        // application's whole object tree is searched for a second session manager.
        EXPECT_EQ(application.findChildren<UserInterface::SessionManager *>().size(), 1) << name;
        // The user-interface console's blocks share the one meter factory of the root.
        const auto meterFactories =
            application.findChildren<UserInterface::MeterFactory *>(QString(), Qt::FindDirectChildrenOnly);
        // Only direct children count here, and the single one found must be the factory the root
        // returns.
        ASSERT_EQ(meterFactories.size(), 1) << name;
        EXPECT_EQ(meterFactories.front(), root->uiMeterFactory(&application)) << name;
    }
}

// Compares what the plug-in side reads from the layout controller with the console and desktop
// settings it should reflect: first the sizes, then the master bank, then one channel.
TEST_F(RootWiringTest, ThePluginsLayoutControllerReadsTheUserInterfaceBanks)
{
    ProgramRun run(notices);
    // The banks are laid out by the session load.
    run.loadSession();
    UserInterface::DependencyResolver &root = *run.resolver;
    const auto host = root.uiPluginManager(&run.application);
    ASSERT_TRUE(host);
    const Orvenna::UI::ILayoutController &layout = *host->layoutController();
    UserInterface::Console *const console = root.uiConsole(&run.application);
    const Orvenna::UI::DesktopSettings &settings = *root.desktopSettings(&run.application);

    EXPECT_EQ(layout.numberOfScreens(), settings.numberOfScreens());
    EXPECT_EQ(layout.channelsPerBank(), settings.channelsPerBank());
    EXPECT_EQ(layout.bankCount(), console->consoleBanks()->count());
    // Rules out that the two counts agree merely because no bank exists.
    EXPECT_GT(layout.bankCount(), 0);
    // The layout reports 0xffff when the console has no master bank, so the expected value covers
    // both cases.
    const quint16 master = console->masterBank() ? console->masterBank()->bankIndex() : 0xffff;
    EXPECT_EQ(layout.masterBankIndex(), master);

    UserInterface::ChannelBank *const bank = console->consoleBanks()->bankAt(0);
    ASSERT_TRUE(bank);
    const UserInterface::Channel *const first = bank->channelAt(0);
    ASSERT_TRUE(first);
    // The bank is addressed by its own bankIndex(), not by its position 0 in the console's list.
    // The second argument is the channel's position within that bank.
    const Orvenna::UI::LayoutChannel channel = layout.channelAt(bank->bankIndex(), 0);
    EXPECT_NE(channel.type, Orvenna::UI::NoLayoutChannel);
    EXPECT_EQ(channel.number, first->channelNumber());
    // A bank index no bank has reads as nothing there.
    EXPECT_EQ(layout.channelAt(0xfffe, 0).type, Orvenna::UI::NoLayoutChannel);
}

} // namespace
