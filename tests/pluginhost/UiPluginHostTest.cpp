/*
 * Tests the UI plug-in host together with a real core host and real test libraries, from loading
 * up to the QML views. The fixture fills a plug-in folder, starts the core host on PluginThread
 * and then lets the UI host load on the test's own thread, GuiThread. The tests read results from
 * the host's entries, from the calls the libraries noted and from the captured log. The view tests
 * load the program's QML with a recording view stack and check what a click asks it to open. The
 * UI host holds a plain pointer to the core host, so it has to be destroyed first.
 */
#include "tests/pluginhost/PluginHostTestSupport.h"

#include "pluginhost/IUiPluginManager.h"
#include "pluginhost/LayoutController.h"
#include "pluginhost/PluginListModel.h"
#include "pluginhost/UiPluginManager.h"
#include "pluginhost/UiSharedViewState.h"

#include "app/QmlRegistration.h"
#include "app/services/ConsoleStatus.h"
#include "app/services/Translator.h"
#include "engine/link/IEngine.h"
#include "ui/channels/session/SessionManager.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/theme/ConsoleColors.h"
#include "ui/io/theme/ConsoleMetrics.h"
#include "ui/io/wrexa/WrexaController.h"

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace PluginHostTest;

// The engine adapter as far as the UI host reads it: the engine manager it drives.
class EngineStandIn : public Orvenna::Core::IEngine
{
public:
    void start() override {}
    Orvenna::Core::EngineInfo *engineInfo() const override { return nullptr; }
    // This null is what the plug-ins are handed: the pairing test expects "setEngineManager null"
    // from ui_eleven.
    EMS::IEngineManager *engineManager() const override { return nullptr; }
    void dataLoadStart(bool) override {}
    void dataLoadEnd() override {}
    std::shared_ptr<Orvenna::IAudioSocketController> audioSocketController() const override
    {
        return nullptr;
    }
    void processConsoleMessage(EMS::ConsoleMessage) override {}
    void processMeterMessage(EMS::MeterMessageType, float) override {}
    void registerSession(OrvennaCore::ISession *) override {}
    void stopEngine() override {}
};

// The view stack of the main window, noting what it is asked to open.
class RecordingViewStack : public QObject
{
    Q_OBJECT
public:
    // As the stack's own, properties and cache may be left out.
    Q_INVOKABLE void openView(const QVariant &view, const QString &title,
                              const QVariantMap &properties = QVariantMap(), bool cache = true)
    {
        // The view is kept as text, so a string and a URL can be compared in the same way.
        opened.push_back({view.toString(), title, properties, cache});
    }
    // One openView call, with omitted arguments already filled in by the defaults: no properties,
    // and cache true.
    struct Opened
    {
        QString view;
        QString title;
        QVariantMap properties;
        bool cache;
    };
    // In call order. The tests check the size before they use front(), which is undefined on an
    // empty vector.
    std::vector<Opened> opened;
};

// A view of the program as the view stack shows it: the components plug-in, the theme and texts
// of the program's context, and the stack the view reaches by its id.
void prepareProgramView(QQuickView &view, QObject *viewStack, Translator &phrase)
{
    // Everything here has to happen before setSource: the import path is needed to resolve the
    // components, and a name missing from the context gives a QML warning, which the view tests
    // count as a failure.
    view.engine()->addImportPath(QStringLiteral(PELMORA_QML_IMPORT_DIR));
    QQmlContext *context = view.rootContext();
    context->setContextProperty(QStringLiteral("metrics"), ConsoleMetrics::instance());
    context->setContextProperty(QStringLiteral("colors"), ConsoleColors::instance());
    // The context does not take ownership, so phrase and viewStack have to outlive the view. The
    // tests declare them ahead of it.
    context->setContextProperty(QStringLiteral("phrase"), &phrase);
    context->setContextProperty(QStringLiteral("viewStack"), viewStack);
}

// Delegates belong to their view's item tree, not to its object tree.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    // Searches depth first with a parent ahead of its children, so matches come in tree order. The
    // root itself is not tested.
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found << child;
        // The search goes on below a match as well, so nested items of the same name are all
        // found.
        found << itemsNamed(child, name);
    }
    return found;
}

// Holds a core host and a UI host over one folder. Cores 7 and 9 meet UI plug-ins 7 and 11, so one
// id is paired, one has only a core side and one only a UI side; two more files must fail to load
// as UI plug-ins.
class UiPluginHostTest : public testing::Test
{
protected:
    // The order matters: the libraries must be in the folder before the core host is built,
    // because PluginThreadRun loads them while it is being constructed.
    UiPluginHostTest()
    {
        // The returned paths are kept because pluginCalls needs them to ask a loaded library what
        // it noted.
        core7 = folder.place(QStringLiteral("core_echo"), QStringLiteral("echo"));
        core9 = folder.place(QStringLiteral("core_nine"), QStringLiteral("nine"));
        ui7 = folder.place(QStringLiteral("ui_seven"), QStringLiteral("seven"));
        ui11 = folder.place(QStringLiteral("ui_eleven"), QStringLiteral("eleven"));
        // Stored under a ui_ name, and expected in the load log as a UI plug-in that failed.
        broken = folder.place(QStringLiteral("not_a_plugin"), QStringLiteral("broken"),
                              QStringLiteral("ui_broken"));
        // A core plug-in answers another interface id.
        wrongInterface =
            folder.place(QStringLiteral("core_nine"), QStringLiteral("wrong"), QStringLiteral("ui_nine"));
        Orvenna::Core::PluginHostParts parts;
        parts.consoleSettings = settings;
        // Returns only once the core plug-ins are loaded, because the constructor drains
        // PluginThread. The UI host therefore does not have to wait below.
        core = std::make_unique<PluginThreadRun>(parts);
        // Host and layout controller get the same view state. The host keeps the address, which
        // the first test reads back.
        host = std::make_shared<Orvenna::UI::PluginManager>(
            settings, &core->host(), &viewState,
            std::make_unique<Orvenna::UI::LayoutController>(nullptr, nullptr, &viewState),
            std::make_shared<EngineStandIn>(), QHostAddress(QStringLiteral("10.0.0.5")));
        host->tryLoadPlugins();
    }
    ~UiPluginHostTest() override
    {
        // The UI host goes first, while the core host it points to still exists; resetting core
        // then ends PluginThread, which unloads the core plug-ins.
        host.reset();
        core.reset();
    }

    // The entry of the plug-in named name, or none.
    Orvenna::UI::IConsoleUiPlugin *named(const QString &name) const
    {
        // Reads the name without a null check, so each entry has to hold a plug-in, as the entries
        // of this fixture do.
        for (int row = 0; row < host->pluginCount(); ++row) {
            auto *plugin = host->pluginAt(ushort(row)).plugin;
            if (plugin->name() == name)
                return plugin;
        }
        return nullptr;
    }

    // Members are built in the order of declaration: settings reads the folder's path, so the
    // folder has to come first.
    PluginFolder folder;
    std::shared_ptr<FolderPluginSettings> settings = folder.settings();
    QString core7, core9, ui7, ui11, broken, wrongInterface;
    // Built before the constructor's body runs, so it already captures the messages of the first
    // load.
    LogCapture log;
    // Declared ahead of both hosts, so it outlives them.
    Orvenna::UI::UiSharedViewState viewState;
    std::unique_ptr<PluginThreadRun> core;
    std::shared_ptr<Orvenna::UI::PluginManager> host;
};

// Checks the list after loading: the UI plug-ins come first, then a wrapper for the core plug-in
// that has no UI of its own.
TEST_F(UiPluginHostTest, UiPluginsPairWithCorePluginsAndTheRestGetASwitch)
{
    // Seven, Eleven and the wrapper for Nine make 3. Core 7 gets no wrapper because Seven is its
    // partner, and the two failing files add nothing.
    ASSERT_EQ(host->pluginCount(), 3);
    EXPECT_FALSE(host->isWaitingForCoreHost());
    // The names are sorted because the order of the two UI plug-ins among themselves is not part
    // of the check.
    QStringList uiNames{host->pluginAt(0).plugin->name(), host->pluginAt(1).plugin->name()};
    uiNames.sort();
    EXPECT_EQ(uiNames, (QStringList{"Eleven", "Seven"}));
    EXPECT_EQ(host->pluginAt(0).directoryPath.isEmpty(), false);

    auto *wrapper = host->pluginAt(2).plugin;
    // No UI library stands behind a wrapper, so it has no directory.
    EXPECT_TRUE(host->pluginAt(2).directoryPath.isEmpty());
    EXPECT_EQ(wrapper->name(), QStringLiteral("Nine"));
    EXPECT_EQ(wrapper->description(), QStringLiteral("Nine test plug-in"));
    EXPECT_EQ(wrapper->viewHeader(), QStringLiteral("Nine Preferences"));
    EXPECT_EQ(wrapper->color(), QColor(Qt::white));
    EXPECT_EQ(wrapper->iconUrl(), QStringLiteral("img/mainmenu/diagnostics"));
    EXPECT_EQ(wrapper->viewUrl(), QStringLiteral("SimplePlugin.qml"));
    // Two calls must give the same object; a view and a later check would otherwise work on
    // different models.
    EXPECT_EQ(wrapper->viewModel(), wrapper->viewModel()) << "one view model per wrapper";
    // Index 3 is one past the end and must answer with an entry without a plug-in.
    EXPECT_EQ(host->pluginAt(3).plugin, nullptr);

    // Comparing the whole filtered list also proves that the call came exactly once.
    EXPECT_EQ(pluginCalls(ui11).filter(QStringLiteral("setEngineManager")),
              QStringList{"setEngineManager null@GuiThread"});
    EXPECT_EQ(pluginCalls(ui11).filter(QStringLiteral("createEnginePlugin")).size(), 1);
    // The plug-in is told the directory of its own library, not the plug-in folder above it.
    EXPECT_EQ(pluginCalls(ui7).filter(QStringLiteral("createPlugin")),
              QStringList{QStringLiteral("createPlugin ") + QFileInfo(ui7).absolutePath() +
                          QStringLiteral("@GuiThread")});
    EXPECT_EQ(host->currentIpAddress(), QHostAddress(QStringLiteral("10.0.0.5")));
    host->updateCurrentIpAddress(QHostAddress(QStringLiteral("10.0.0.6")));
    EXPECT_EQ(host->currentIpAddress(), QHostAddress(QStringLiteral("10.0.0.6")));
}

// The whole load is logged as one message, so the test picks that message and looks at its blocks.
TEST_F(UiPluginHostTest, TheLoadLogFramesEveryLibraryAndNamesFailures)
{
    // The separator is a line break and 84 equals signs; with the break included, each separator
    // line is counted once.
    const QString separator = QLatin1Char('\n') + QString(84, QLatin1Char('='));
    QString text;
    for (const QString &line : log.lines(QtDebugMsg))
        if (line.contains(QStringLiteral("UI PLUGIN")))
            text = line;
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.startsWith(separator));
    // One separator opens the text and one follows each of the four files named ui_: two loaded,
    // two failed, so 1 + 4 = 5. The core libraries do not appear.
    EXPECT_EQ(text.count(separator), 5);
    EXPECT_TRUE(text.contains(
        QStringLiteral("\nUI PLUGIN\nPlugin name: \tSeven\nDescription: \tSeven view\nPlugin path: \t") +
        ui7 + separator));
    // The path runs straight into "Error: " without a space, and the expected text has to keep
    // that.
    for (const QString &path : {broken, wrongInterface})
        EXPECT_TRUE(text.contains(separator + QStringLiteral("Failed to load UI plugin: ") + path +
                                  QStringLiteral("Error: ")))
            << path.toStdString();
}

// Builds a second pair of hosts by hand, to hold the core host in the state before loading, which
// the fixture never shows.
TEST_F(UiPluginHostTest, LoadingWaitsForTheCoreHostAndHappensOnce)
{
    Orvenna::Core::PluginHostParts parts;
    parts.consoleSettings = settings;
    // Built but not loaded: buildPluginManager leaves loadPlugins to its caller.
    auto unloaded = Orvenna::Core::buildPluginManager(parts);
    Orvenna::UI::UiSharedViewState state;
    auto waiting = std::make_shared<Orvenna::UI::PluginManager>(
        settings, unloaded.get(), &state,
        std::make_unique<Orvenna::UI::LayoutController>(nullptr, nullptr, &state), nullptr, QHostAddress());
    // Trying too early must load nothing and leave the host marked as waiting.
    waiting->tryLoadPlugins();
    EXPECT_TRUE(waiting->isWaitingForCoreHost());
    EXPECT_EQ(waiting->pluginCount(), 0);

    unloaded->loadPlugins();
    // The same call succeeds once the core host has loaded; this test makes it again itself
    // instead of relying on a notification.
    waiting->tryLoadPlugins();
    EXPECT_FALSE(waiting->isWaitingForCoreHost());
    EXPECT_EQ(waiting->pluginCount(), 3);
    // Neither entry point may load a second time, or the count would go beyond 3.
    waiting->tryLoadPlugins();
    waiting->loadPlugins();
    EXPECT_EQ(waiting->pluginCount(), 3);
}

// Follows one message there and back: Seven sends "ping", its core partner notes it on
// PluginThread and answers "echo:ping", which arrives on GuiThread.
TEST_F(UiPluginHostTest, DataCrossesBetweenPairedPluginsOnTheirOwnThreads)
{
    auto *seven = named(QStringLiteral("Seven"));
    ASSERT_NE(seven, nullptr);
    QMetaObject::invokeMethod(seven->viewModel(), "send", Q_ARG(QByteArray, QByteArray("ping")));
    // Makes sure that whatever was queued to PluginThread has run, so the core side is done before
    // the answer is looked for.
    core->drain();
    // The answer changes threads once more, so it is waited for and not expected at once.
    EXPECT_TRUE(settleUntil([&] { return pluginCalls(ui7).contains("receiveData echo:ping@GuiThread"); }));
    EXPECT_TRUE(pluginCalls(core7).contains("receiveData ping@PluginThread"));
    // Data for an id without a UI plug-in is dropped.
    host->receiveDataFromCorePlugin(12, QByteArray("lost"));
}

// Both UI plug-ins must hear of the events, whether they have a core partner, like Seven, or not,
// like Eleven.
TEST_F(UiPluginHostTest, ViewStateEventsReachEveryViewStateListener)
{
    // Only the change to 4 is expected at the listeners; the call with -1 must not show up.
    viewState.setSelectedSnapshot(-1);
    viewState.setSelectedSnapshot(4);
    // Entering Edit and leaving it again must give overviewEditFinished once.
    viewState.setOverviewMode(Orvenna::UI::OverviewMode::Edit);
    viewState.setOverviewMode(Orvenna::UI::OverviewMode::None);
    for (const QString &path : {ui7, ui11}) {
        EXPECT_EQ(pluginCalls(path).filter(QStringLiteral("selectedSnapshotChanged")),
                  QStringList{"selectedSnapshotChanged 4@GuiThread"});
        EXPECT_EQ(pluginCalls(path).filter(QStringLiteral("overviewEditFinished")).size(), 1);
    }
}

// Uses the role numbers directly, so a change to the order of the roles breaks this test.
TEST_F(UiPluginHostTest, TheListModelAnswersEveryRole)
{
    Orvenna::UI::PluginListModel model(host.get(), nullptr);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.count(), 3);
    const QHash<int, QByteArray> roles = model.roleNames();
    // Qt::UserRole is 256, so the model's own roles start at 257; up to 264 that makes eight.
    for (int role = 257; role <= 264; ++role)
        EXPECT_TRUE(roles.contains(role)) << role;
    // Row 2 is the wrapper for Nine, whose texts are known from the pairing test.
    const QModelIndex wrapperRow = model.index(2);
    EXPECT_EQ(model.data(wrapperRow, 257).toString(), QStringLiteral("Nine"));
    EXPECT_EQ(model.data(wrapperRow, 258).toString(), QStringLiteral("Nine Preferences"));
    EXPECT_EQ(model.data(wrapperRow, 259).toString(), QStringLiteral("Nine test plug-in"));
    EXPECT_EQ(model.data(wrapperRow, 260).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(model.data(wrapperRow, 262).toString(), QStringLiteral("SimplePlugin.qml"));
    EXPECT_EQ(model.data(wrapperRow, 263).toString(), QStringLiteral("img/mainmenu/diagnostics"));
    EXPECT_EQ(model.data(wrapperRow, 264).value<QObject *>(), host->pluginAt(2).plugin->viewModel());
    // One past the last role must give an invalid value and not an empty text.
    EXPECT_FALSE(model.data(wrapperRow, 265).isValid());
    // Role 261 is left out above because it is checked here, for every row.
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(model.data(model.index(row), 261).toBool());
}

// A host that lists an entry without a plug-in.
class EmptyEntryHost : public Orvenna::UI::IPluginManager
{
public:
    int pluginCount() const override { return 1; }
    // A default entry, whose plugin is null.
    Orvenna::UI::PluginEntry pluginAt(ushort) const override { return {}; }
};

// A row that exists but has no plug-in must give an invalid value and one warning.
TEST(PluginListModelTest, ARowWithoutPluginWarns)
{
    EmptyEntryHost empty;
    Orvenna::UI::PluginListModel model(&empty, nullptr);
    // Starts after the model is built, so only warnings from the read below are counted.
    LogCapture log;
    EXPECT_FALSE(model.data(model.index(0), 257).isValid());
    const QStringList warnings = log.lines(QtWarningMsg);
    // An ASSERT, because first() below needs a list that is not empty.
    ASSERT_EQ(countContaining(warnings, QStringLiteral("Couldn't get plugin object!")), 1);
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("PluginListModel::data")));
}

// Goes the user's way in two steps: the list view opens the wrapper's view, and the switch there
// turns off core plug-in 9.
TEST_F(UiPluginHostTest, TheExtensionsViewOpensTheSwitchThatDisablesTheCorePlugin)
{
    qmlRegisterType<Orvenna::UI::PluginListModel>("Orvenna.Extensions", 1, 0, "PluginListModel");
    // The model is created by QML and cannot be handed a host, so it finds it through this static
    // setting. It is cleared further down, once the view using it is gone.
    Orvenna::UI::PluginListModel::setProgramPluginManager(host.get());
    RecordingViewStack viewStack;
    Translator phrase;
    {
        QQuickView view;
        prepareProgramView(view, &viewStack, phrase);
        view.resize(800, 600);
        view.setSource(QUrl(QStringLiteral("qrc:/ExtensionMenu.qml")));
        ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.rootObject()->setVisible(true);
        view.show();
        QQuickItem *wrapperRow = nullptr;
        // The rows may appear only after some event handling, so the search is repeated until Nine
        // is found.
        ASSERT_TRUE(settleUntil([&] {
            for (auto *row : itemsNamed(view.rootObject(), QStringLiteral("extensionDelegate")))
                if (row->property("name").toString() == QStringLiteral("Nine"))
                    wrapperRow = row;
            return wrapperRow != nullptr;
        }));
        // Emits the row's signal directly, without any mouse event.
        QMetaObject::invokeMethod(wrapperRow, "clicked");
    }
    Orvenna::UI::PluginListModel::setProgramPluginManager(nullptr);
    ASSERT_EQ(viewStack.opened.size(), 1u);
    const auto &opened = viewStack.opened.front();
    EXPECT_EQ(opened.view, QStringLiteral("SimplePlugin.qml"));
    EXPECT_EQ(opened.title, QStringLiteral("Nine Preferences"));
    // A plug-in's view is opened uncached, although the view stack's default is to cache.
    EXPECT_FALSE(opened.cache);
    EXPECT_EQ(opened.properties.value(QStringLiteral("titleColor")).value<QColor>(), QColor(Qt::white));
    QObject *pluginModel = opened.properties.value(QStringLiteral("pluginModel")).value<QObject *>();
    ASSERT_EQ(pluginModel, host->pluginAt(2).plugin->viewModel());

    QQuickView view;
    prepareProgramView(view, &viewStack, phrase);
    // Has to be set before setSource, since initial properties are applied while the root object
    // is created.
    view.setInitialProperties({{QStringLiteral("pluginModel"), QVariant::fromValue(pluginModel)}});
    view.setSource(QUrl(QStringLiteral("qrc:/SimplePlugin.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    auto *button = view.rootObject()->findChild<QObject *>(QStringLiteral("pluginEnabledButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(view.rootObject()->property("title").toString(), QStringLiteral("Plugin Settings"));
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Plugin Enabled"));
    EXPECT_TRUE(button->property("checked").toBool());
    QMetaObject::invokeMethod(button, "clicked");
    // Can be checked right after the click: the switch calls the core plug-in directly, as the
    // next line shows by naming GuiThread and not PluginThread.
    EXPECT_FALSE(core->host().isPluginEnabled(9));
    EXPECT_TRUE(pluginCalls(core9).contains("setEnabled 0@GuiThread"));
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Plugin Disabled"));
    EXPECT_FALSE(button->property("checked").toBool());
    // Both views run as views of the program without a QML warning; only the test plug-ins' icons,
    // which the program does not carry, are missing.
    QStringList warnings;
    // The filter keeps only messages that mention a QML file; the two known icon messages are then
    // left out by their exact ending.
    for (const QString &line : log.lines(QtWarningMsg).filter(QStringLiteral(".qml")))
        if (!line.endsWith(QStringLiteral("Cannot open: qrc:/img/Seven")) &&
            !line.endsWith(QStringLiteral("Cannot open: qrc:/img/Eleven")))
            warnings << line;
    EXPECT_EQ(warnings, QStringList());
}

// The main menu's plug-in items over a host of the plug-ins in a folder: one plug-in brings its own
// item, more bring "Extensions", none neither.
struct MainMenuPlugins
{
    // Library names without suffix; each also serves as the name of its subdirectory.
    QStringList corePlugins;
    bool extensionsItem;
    // Names of the plug-in items expected in the menu itself, empty when Extensions takes their
    // place.
    QStringList delegates;
    // The view expected after the click. Empty means there is nothing to click, and openedName and
    // cached are then not looked at.
    QString opens;
    QString openedName;
    bool cached;
};

// Names the case in test listings, which otherwise show its bytes.
void PrintTo(const MainMenuPlugins &c, std::ostream *out)
{
    *out << c.corePlugins.size() << " core plug-ins, opens " << qPrintable(c.opens);
}

class MainMenuPluginsTest : public testing::TestWithParam<MainMenuPlugins>
{
};

TEST_P(MainMenuPluginsTest, TheMenuShowsOneItemForThePlugins)
{
    // A static with a comma expression, so the types are registered once per process although the
    // test body runs for each case.
    static const bool registered =
        (QmlRegistration::registerTypes(), QmlRegistration::registerUncreatableTypes(), true);
    ASSERT_TRUE(registered);
    const MainMenuPlugins &plugins = GetParam();
    AppTest::Notices notices;
    AppTest::ProgramRun run(notices);
    run.loadSession();
    PluginFolder folder;
    for (const QString &name : plugins.corePlugins)
        folder.place(name, name);
    Orvenna::Core::PluginHostParts parts;
    parts.consoleSettings = folder.settings();
    PluginThreadRun core(parts);
    Orvenna::UI::UiSharedViewState viewState;
    auto host = std::make_shared<Orvenna::UI::PluginManager>(
        parts.consoleSettings, &core.host(), &viewState,
        std::make_unique<Orvenna::UI::LayoutController>(nullptr, nullptr, &viewState),
        std::make_shared<EngineStandIn>(), QHostAddress());
    host->tryLoadPlugins();
    // The folder holds only core libraries, so each gets a wrapper and the counts must agree.
    ASSERT_EQ(host->pluginCount(), plugins.corePlugins.size());
    Orvenna::UI::PluginListModel::setProgramPluginManager(host.get());
    Orvenna::UI::ConsoleStatus *status = run.resolver->consoleStatus();
    // Changes the program's status, so it is taken back after the view is gone.
    status->setInDeveloperMode(true);
    // Starts only now, so warnings from setting up the program do not count against the menu.
    LogCapture log;
    RecordingViewStack viewStack;
    Translator phrase;
    {
        QQuickView view;
        prepareProgramView(view, &viewStack, phrase);
        QQmlContext *context = view.rootContext();
        context->setContextProperty(QStringLiteral("settings"),
                                    run.resolver->desktopSettings(&run.application));
        context->setContextProperty(QStringLiteral("consoleStatus"), status);
        context->setContextProperty(QStringLiteral("sessionManager"),
                                    run.resolver->sessionManager(&run.application));
        context->setContextProperty(QStringLiteral("wrexaController"),
                                    run.resolver->uiWrexaController(&run.application));
        QQmlComponent warningIcon(view.engine());
        // An empty Item is enough for the menu to have a component under this name.
        warningIcon.setData("import QtQuick 2.5\nItem {}\n", QUrl());
        context->setContextProperty(QStringLiteral("systemWarningIconComponent"), &warningIcon);
        view.setSource(QUrl(QStringLiteral("qrc:/MainMenu.qml")));
        ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.resize(1280, 800);
        view.rootObject()->setVisible(true);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The columns are placed when the window polishes them for its next frame.
        QTest::qWait(100);
        // The item exists in each case and only its visibility changes, so finding it proves
        // nothing yet.
        auto *extensions = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("extensionsItem"));
        ASSERT_NE(extensions, nullptr);
        EXPECT_EQ(extensions->isVisible(), plugins.extensionsItem);
        QStringList delegates;
        // Ends up as the item to click: Extensions if it is visible, otherwise the last plug-in
        // item, and null with no plug-ins at all.
        QQuickItem *shown = plugins.extensionsItem ? extensions : nullptr;
        for (QQuickItem *row : itemsNamed(view.rootObject(), QStringLiteral("extensionDelegate"))) {
            delegates << row->property("name").toString();
            shown = row;
        }
        EXPECT_EQ(delegates, plugins.delegates);
        if (shown) {
            // Sent straight to the window: QTest's mouse helpers take this program for a widget one.
            const QPointF centre = shown->mapToScene(QPointF(shown->width() / 2, shown->height() / 2));
            // The event needs window coordinates, which mapToScene gives: a 200 by 60 item at (10,
            // 100) is hit at (110, 130).
            QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            // The last button argument is what is still held down, which after the release is
            // nothing.
            QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            // sendEvent delivers at once, so both events are handled before the block ends and the
            // view is destroyed.
            QCoreApplication::sendEvent(&view, &press);
            QCoreApplication::sendEvent(&view, &release);
        }
    }
    Orvenna::UI::PluginListModel::setProgramPluginManager(nullptr);
    status->setInDeveloperMode(false);
    if (plugins.opens.isEmpty()) {
        EXPECT_TRUE(viewStack.opened.empty());
    } else {
        ASSERT_EQ(viewStack.opened.size(), 1u);
        EXPECT_EQ(viewStack.opened.front().view, plugins.opens);
        EXPECT_EQ(viewStack.opened.front().title, plugins.openedName);
        EXPECT_EQ(viewStack.opened.front().cache, plugins.cached);
        // A plug-in's own view gets its model and colour.
        if (plugins.delegates.size() == 1) {
            // A single wrapper is opened directly, so it must bring the view model of entry 0;
            // ExtensionMenu.qml is not checked for one.
            EXPECT_EQ(
                viewStack.opened.front().properties.value(QStringLiteral("pluginModel")).value<QObject *>(),
                host->pluginAt(0).plugin->viewModel());
        }
    }
    // No icon messages are left out here, because the folder holds neither Seven nor Eleven.
    EXPECT_EQ(log.lines(QtWarningMsg).filter(QStringLiteral(".qml")), QStringList());
}

// With no plug-ins nothing opens, with one its own view opens uncached, and with two the
// Extensions list opens cached.
INSTANTIATE_TEST_SUITE_P(PluginCounts, MainMenuPluginsTest,
                         testing::Values(MainMenuPlugins{{}, false, {}, QString(), QString(), false},
                                         MainMenuPlugins{{QStringLiteral("core_nine")},
                                                         false,
                                                         {QStringLiteral("Nine")},
                                                         QStringLiteral("SimplePlugin.qml"),
                                                         QStringLiteral("Nine Preferences"),
                                                         false},
                                         MainMenuPlugins{
                                             {QStringLiteral("core_nine"), QStringLiteral("core_echo")},
                                             true,
                                             {},
                                             QStringLiteral("ExtensionMenu.qml"),
                                             QStringLiteral("Extensions"),
                                             true}),
                         [](const testing::TestParamInfo<MainMenuPlugins> &info) {
                             // Gives names such as 2CorePlugins. Test names must be unique, so a
                             // further case with the same number of plug-ins would need another
                             // scheme.
                             return std::to_string(info.param.corePlugins.size()) + "CorePlugins";
                         });

} // namespace

#include "UiPluginHostTest.moc"
