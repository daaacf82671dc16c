/*
 * Carries the program from its application object through start-up and the event loop to an
 * ordered teardown. start builds the resolver, compiles the root view while the resolver
 * initialises, makes the long-lived objects, loads the window, then the autosaved session, and
 * last arms the plug-in timer. applyContextProperties relies on members that start fills, so it
 * needs a successful start first. At aboutToQuit the running recall is waited for and the threads
 * are ended; the destructor then releases the members, those that use others before those they
 * use.
 */
#include "app/Program.h"

#include "app/ConsoleApplication.h"
#include "app/QuitSignalPipe.h"

#include "app/services/AppLog.h"
#include "app/services/ConsoleStatus.h"
#include "app/services/EngineStatus.h"
#include "app/services/FileSystemMonitor.h"
#include "app/services/GpioController.h"
#include "app/services/RealTimeClock.h"
#include "app/services/ScreenShotter.h"
#include "app/services/Translator.h"
#include "assembly/console/IConsole.h"
#include "assembly/macros/MacroManager.h"
#include "assembly/scopes/SoloController.h"
#include "assembly/session/ISession.h"
#include "database/worker/SqlWorker.h"
#include "engine/link/Engine.h"
#include "model/ConsoleState.h"
#include "pluginhost/CorePluginManager.h"
#include "pluginhost/UiSharedViewState.h"
#include "recall/snapshots/SnapshotManager.h"
#include "ui/channels/blocks/Input.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/channels/console/BankManager.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/equalisers/CartesianLogarithmicProjection.h"
#include "ui/channels/meters/SpectrumAnalyzer.h"
#include "ui/channels/presets/OrderedPresetGroupModel.h"
#include "ui/channels/presets/PresetManager.h"
#include "ui/channels/session/Session.h"
#include "ui/channels/session/SessionManager.h"
#include "ui/io/GangManager.h"
#include "ui/io/RtaSpectrumAnalyserModel.h"
#include "ui/io/automixer/AutomixerModel.h"
#include "ui/io/iotree/ConsoleLimitMonitor.h"
#include "ui/io/iotree/IOModel.h"
#include "ui/io/routing/RoutingManager.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/settings/Preferences.h"
#include "ui/io/sockets/SocketStore.h"
#include "ui/io/solo/CombinedMeter.h"
#include "ui/io/solo/SoloController.h"
#include "ui/io/theme/ConsoleColors.h"
#include "ui/io/theme/ConsoleMetrics.h"
#include "ui/io/wrexa/WrexaController.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QStyleHints>
#include <QTimer>

namespace UserInterface {

namespace {

// Compiling and loading must use this same address, or the load would not find the type that was
// compiled ahead.
const char *const rootViewUrl = "qrc:/DesktopMain.qml";

} // namespace

Program::Program(int &argc, char **argv) : Program(argc, argv, Seams()) {}

// Members are initialised in the order of their declaration, so the owned application exists
// before m_application takes its address. The list of earlier children stays empty, as this
// program deletes the application itself.
Program::Program(int &argc, char **argv, Seams seams)
    : m_seams(seams), m_ownedApplication(std::make_unique<ConsoleApplication>(argc, argv)),
      m_application(m_ownedApplication.get()), m_quitSignals(std::make_unique<QuitSignalPipe>())
{}

// The children are noted before the program makes anything, which lets the destructor tell its own
// objects from those already there. m_ownedApplication stays null and so selects that way of
// cleaning up.
Program::Program(ConsoleApplication &application, Seams seams)
    : m_seams(seams), m_application(&application), m_applicationChildrenBefore(application.children()),
      m_quitSignals(std::make_unique<QuitSignalPipe>())
{}

Program::~Program()
{
    // An application object made elsewhere goes on without the program.
    QObject::disconnect(m_aboutToQuit);
    // A timer still waiting is stopped here, so no plug-in start is requested during teardown.
    m_pluginStart.stop();
    // The component was made with the QML engine and therefore goes before it.
    m_compiledRootView.reset();
    // The root context holds bare pointers to the objects released below and to those under the
    // application. With the engine gone first, no binding can read one of them after its end.
    m_qmlEngine.reset();
    m_engineStatus.reset();
    m_storage.reset();
    // Gives up the program's share of the engine before the resolver goes, so the engine does not
    // outlive the resolver on this account.
    m_engine.reset();
    m_resolver.reset();
    m_quitSignals.reset();
    if (m_ownedApplication)
        m_ownedApplication.reset();
    else
        deleteWhatTheProgramMadeUnderTheApplication();
}

void Program::deleteWhatTheProgramMadeUnderTheApplication()
{
    // A child's end may take others with it. Qt's gesture manager, made under the application by
    // the first widget that takes gestures (a file dialog's lists), is the application's own: it
    // keeps a pointer to it and hands it every later event, so it stays as long as the application.
    QList<QPointer<QObject>> made;
    // The children are collected first because each delete changes the list that children()
    // returns, which would upset a loop over it.
    for (QObject *child : m_application->children()) {
        if (!m_applicationChildrenBefore.contains(child) && !child->inherits("QGestureManager"))
            made.append(child);
    }
    // Deleting one child may already have deleted a later one. Its QPointer is then null, and
    // deleting null does nothing.
    for (const QPointer<QObject> &child : made)
        delete child.data();
}

QString Program::messagePattern()
{
    // At 09:05:07 a warning "disk full" comes out as "[09:05:07] WARNING: disk full", and a debug
    // line "ready" as "[09:05:07] ready".
    return QStringLiteral("%1 %2%3").arg(
        QStringLiteral("[%{time hh:mm:ss}]"),
        QStringLiteral(
            "%{if-warning}WARNING: %{endif}%{if-critical}CRITICAL: %{endif}%{if-fatal}FATAL: %{endif}"),
        QStringLiteral("%{message}"));
}

bool Program::start()
{
    return start(WindowLoad::Load);
}

// No QML engine is made on this path, so qmlEngine() stays null.
bool Program::startWithoutWindow()
{
    return start(WindowLoad::Skip);
}

// Both false returns leave later members null, which the destructor copes with, since resetting an
// empty pointer does nothing.
bool Program::start(WindowLoad window)
{
    // Until the pattern below is set, a line is its bare text: Qt's default would name the category.
    qSetMessagePattern(QStringLiteral("%{message}"));
    // The names are set before the resolver is built because QSettings and QStandardPaths derive
    // their default places from them.
    QCoreApplication::setOrganizationName(QStringLiteral("Tervane"));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(ConsoleApplication::OrganisationDomain));
    QCoreApplication::setApplicationName(QStringLiteral("Pelmora"));

    ConsoleApplication *const application = m_application;
    m_resolver = std::make_unique<DependencyResolver>(QCoreApplication::arguments(), application, m_seams);
    // Asks the window system for the keys held now. The event loop has not run yet, so the state
    // Qt keeps from key events would not show a held Shift.
    const bool shiftHeld = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    // The root view compiles while the engine side starts: it needs no console until its objects are made.
    const auto compileWindow = [this, window] {
        if (window == WindowLoad::Load)
            compileRootView();
    };
    if (!m_resolver->initialise(application, application->developerMode(), shiftHeld, compileWindow))
        return false;

    // Written before the timed pattern is set, so the headings and their underlines appear without
    // a time in front.
    writeStartupLog();
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(250);
    qSetMessagePattern(messagePattern());

    // The results are dropped on purpose: the calls make the objects in this order under the
    // application, and later calls fetch the same ones.
    m_resolver->coreConsole(application);
    m_resolver->uiConsole(application);
    m_resolver->ioModel(application);
    m_resolver->sessionManager(application);
    m_resolver->desktopSettings(application);
    const std::shared_ptr<Orvenna::Core::PluginManager> plugins = m_resolver->corePluginManager();
    if (!plugins)
        return false;
    m_resolver->uiPluginManager(application);
    m_resolver->socketStore(application);
    // EngineStatus is built on data from the engine, so the program keeps its own share until the
    // status has gone.
    m_engine = m_resolver->engine();
    m_engineStatus = std::make_unique<EngineStatus>(m_engine->engineInfo());
    m_resolver->snapshotManager(application);
    m_resolver->uiGangManager(application);
    m_limitMonitor =
        new ConsoleLimitMonitor(m_resolver->consoleState(application)->consoleLimits(), application);
    m_storage = std::make_unique<FileSystemMonitor>();
    m_resolver->uiSharedViewState(application);
    m_soloMeter = soloMeter();
    m_resolver->bankManager(application);

    // A direct connection runs the handler inside the signal. A queued one would wait for an event
    // loop that is already ending.
    m_aboutToQuit = QObject::connect(
        application, &QCoreApplication::aboutToQuit, application, [this] { onAboutToQuit(); },
        Qt::DirectConnection);
    if (window == WindowLoad::Load) {
        // The names must be in the context before the load, because bindings are first evaluated
        // while the root objects are made.
        applyContextProperties(m_qmlEngine->rootContext());
        QObject::connect(m_qmlEngine.get(), &QQmlEngine::quit, application, &QCoreApplication::quit);
        m_qmlEngine->load(QUrl(QString::fromLatin1(rootViewUrl)));
        m_compiledRootView.reset();
    }

    // Comes after the window load, so the QML objects already exist when the session's values
    // arrive, and it also runs when no window is wanted.
    m_resolver->sessionManager(application)->loadAutosaveSession();
    // The host lives on "PluginThread", so the plug-ins start there. The timer stays with the
    // program: a quit before it fires leaves nothing behind.
    m_pluginStart.setSingleShot(true);
    QObject::connect(&m_pluginStart, &QTimer::timeout, plugins.get(),
                     &Orvenna::Core::IPluginManager::startPlugins, Qt::QueuedConnection);
    // The timer needs a running event loop, so the plug-ins cannot start before exec, however
    // short the delay is.
    m_pluginStart.start(m_seams.pluginStartDelay);
    return true;
}

// Runs as a callback inside the resolver's initialise. The engine must be made first, since the
// component compiles through it.
void Program::compileRootView()
{
    m_qmlEngine = std::make_unique<QQmlApplicationEngine>();
    m_compiledRootView =
        std::make_unique<QQmlComponent>(m_qmlEngine.get(), QUrl(QString::fromLatin1(rootViewUrl)));
}

int Program::exec()
{
    // A quit call before the loop starts has no effect. Queued, it is the loop that delivers it,
    // so a signal caught during start-up still ends the program in the normal way.
    if (m_quitSignals->quitRequested())
        QMetaObject::invokeMethod(m_application, &QCoreApplication::quit, Qt::QueuedConnection);
    return QCoreApplication::exec();
}

void Program::onAboutToQuit()
{
    // A recall still running would write the session record after it was marked as ended.
    m_resolver->snapshotManager(m_application)->waitForLoadFinished();
    // The record is marked as ended only after the recall is done, and while the threads are still
    // running; ending the threads comes last.
    m_resolver->coreConsole(m_application)->session()->clearCrashRecovery();
    m_resolver->quitThreads();
}

void Program::writeStartupLog() const
{
    const Orvenna::UI::ConsoleStatus &status = *m_resolver->consoleStatus();
    // Streaming a plain char pointer avoids the quotation marks QDebug puts around a QString. The
    // byte array lives to the end of the statement, so the pointer stays valid while it is
    // printed.
    const auto text = [](const QString &value) { return value.toLocal8Bit(); };
    qCDebug(appLog) << "\nAPI details";
    qCDebug(appLog) << "===========";
    qCDebug(appLog) << "Buildtime Qt: \t" << QT_VERSION_STR;
    qCDebug(appLog) << "Runtime   Qt: \t" << qVersion();
    qCDebug(appLog) << "QPA Platform: \t" << text(QGuiApplication::platformName()).constData();
    qCDebug(appLog) << "On console?:  \t" << status.isConsole();
    qCDebug(appLog) << "Dev Mode?:    \t" << status.inDeveloperMode();
    qCDebug(appLog) << "\nBuild details";
    qCDebug(appLog) << "=============";
    qCDebug(appLog) << "App version:  \t" << text(status.devVersion()).constData();
    qCDebug(appLog) << "Commit branch:\t" << text(status.branch()).constData();
    qCDebug(appLog) << "Commit date:  \t" << text(status.date()).constData();
    qCDebug(appLog) << "Commit author:\t" << text(status.author()).constData();
    qCDebug(appLog) << "Commit hash:  \t" << text(status.hash()).constData();
    qCDebug(appLog) << "\nRuntime console output";
    qCDebug(appLog) << "======================";
}

// The context takes no ownership, so each object must outlive it. Every call makes new helpers,
// such as the translator and the screen shotter, under the application.
void Program::applyContextProperties(QQmlContext *context)
{
    ConsoleApplication *const application = m_application;
    DependencyResolver &root = *m_resolver;
    Console *const console = root.uiConsole(application);
    const auto *session = qobject_cast<Session *>(console->session());
    const auto set = [context](const char *name, QObject *object) {
        context->setContextProperty(QString::fromLatin1(name), object);
    };

    set("screenShotter", new ScreenShotter(m_storage.get(), application));
    auto *presetGroups = root.orderedPresetGroupModel(application);
    auto *presets = root.uiPresetManager(application);
    auto *spectrum = new Orvenna::UI::RtaSpectrumAnalyserModel(
        qobject_cast<SpectrumAnalyzer *>(console->spectrumAnalyzerLeft()),
        qobject_cast<SpectrumAnalyzer *>(console->spectrumAnalyzerRight()), application);
    Orvenna::UI::GpioController *const gpio = root.uiGpioController(application);
    Orvenna::UI::RoutingManager *const routing = root.routingManager(application);
    set("wrexaController", root.uiWrexaController(application));
    set("presetGroupsModel", presetGroups);
    set("presetManager", presets);
    set("clock", application->clock());
    set("metrics", ConsoleMetrics::instance());
    set("colors", ConsoleColors::instance());
    set("consoleStatus", root.consoleStatus());
    set("engineStatus", m_engineStatus.get());
    set("settings", root.desktopSettings(application));
    set("storageModel", m_storage.get());
    set("snapshotManager", root.snapshotManager(application));
    set("sessionManager", root.sessionManager(application));
    set("soloChannel", session->activeSoloChannel());
    set("soloMeter", m_soloMeter);
    set("socketStorage", root.socketStore(application));
    set("macroManagerHelper", OrvennaCore::MacroManager::instance());
    set("consoleLimitMonitor", m_limitMonitor);
    set("guiApp", application);
    set("UIViewState", root.uiSharedViewState(application));
    set("ioModel", root.ioModel(application));
    set("uiModel", console);
    set("gangManager", root.uiGangManager(application));
    set("preferences", session->preferences());
    set("automixer", session->automixer());
    set("rtaSpectrumModel", spectrum);
    set("gpio", gpio);
    set("routingManager", routing);
    set("phrase", new Translator(application));
    set("cartesianLogarithmicProjection", new CartesianLogarithmicProjection(application));
    set("soloController", new SoloController(root.coreSoloController(application), application));
    set("bankManager", root.bankManager(application));
}

CombinedMeter *Program::soloMeter() const
{
    const QList<SoloChannel *> solos = m_resolver->uiSoloChannels(m_application);
    // Both solo channels must be present and have an input before the meters are joined; otherwise
    // QML sees soloMeter as null.
    if (solos.size() != 2 || !solos[0]->input() || !solos[1]->input())
        return nullptr;
    return new CombinedMeter(solos[0]->input()->meter(), solos[1]->input()->meter(), m_application);
}

} // namespace UserInterface
