#pragma once

// The started program's console window with its channel view, and beside it a window of the same
// size for a baseline scene, both offscreen in the software scene graph over one engine.

#include "bench/BenchSmoke.h"
#include "bench/StartedProgram.h"

#include "ui/io/settings/DesktopSettings.h"

#include <QQmlComponent>
#include <QQmlError>
#include <QQmlExpression>
#include <QQmlIncubationController>
#include <QQuickView>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace Bench {

constexpr int sceneTimeoutMs = 60000;
constexpr int settleMs = 1000;

inline double guiThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Every item below root, root included, that take accepts.
inline void collectItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &take,
                         QList<QQuickItem *> &found)
{
    if (take(root))
        found << root;
    for (QQuickItem *child : root->childItems())
        collectItems(child, take, found);
}

inline QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    collectItems(
        root, [&name](QQuickItem *item) { return item->objectName() == name; }, found);
    return found;
}

// The items named name at most depth levels below root: cheap enough to ask after every event.
inline int shallowCount(QQuickItem *root, const QString &name, int depth)
{
    int count = root->objectName() == name ? 1 : 0;
    if (depth > 0)
        for (QQuickItem *child : root->childItems())
            count += shallowCount(child, name, depth - 1);
    return count;
}

// The same as shallowCount, of the items that are shown: an item below a hidden one is not.
inline int shownCount(QQuickItem *root, const QString &name, int depth)
{
    if (!root->isVisible())
        return 0;
    int count = root->objectName() == name ? 1 : 0;
    if (depth > 0)
        for (QQuickItem *child : root->childItems())
            count += shownCount(child, name, depth - 1);
    return count;
}

inline int itemCount(QQuickItem *root)
{
    QList<QQuickItem *> found;
    collectItems(
        root, [](QQuickItem *) { return true; }, found);
    return found.size();
}

// The QML warnings of the scene: the engine's, the scripts' console warnings and the errors of the
// scene's own expressions and files.
inline QStringList &qmlWarnings()
{
    static QStringList printed;
    return printed;
}

inline QtMessageHandler &handlerBeforeQmlWarnings()
{
    static QtMessageHandler before = nullptr;
    return before;
}

inline void noteQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fromScript =
        context.category && (qstrcmp(context.category, "qml") == 0 || qstrcmp(context.category, "js") == 0);
    if (fromScript && type != QtDebugMsg && type != QtInfoMsg)
        qmlWarnings() << message;
    if (QtMessageHandler before = handlerBeforeQmlWarnings())
        before(type, context, message);
}

// The GUI thread's CPU seconds and the wall seconds of one measured stretch.
struct Spent
{
    double cpu = 0;
    double wall = 0;
};

class ChannelViewScene
{
public:
    ChannelViewScene(StartedProgram &program, Orvenna::UI::IConsoleSettings::ConsoleType console)
    {
        QObject::connect(&m_engine, &QQmlEngine::warnings, &m_engine, [](const QList<QQmlError> &warnings) {
            for (const QQmlError &warning : warnings)
                qmlWarnings() << warning.toString();
        });
        program.prepare(m_engine);
        program.program()
            .resolver()
            .desktopSettings(&program.program().application())
            ->setConsoleType(console);
        if (!runUntil([this] { return !evaluate("uiModel.session.sessionLoading").toBool(); },
                      sceneTimeoutMs))
            return;
        // What the load started (the plug-ins, the first writes) settles first.
        runUntil([] { return false; }, settleMs);
        evaluate("uiModel.session.preferences.animateLayerChange = false");
        const QSize size(evaluate("settings.screenWidth * settings.numberOfScreens").toInt(),
                         evaluate("settings.screenHeight").toInt());
        m_console = makeWindow(size);
        m_console->setSource(QUrl(QStringLiteral("qrc:/Window.qml")));
        m_baseline = makeWindow(size);
        m_ready =
            m_console->rootObject() != nullptr && runUntil([this] { return channelView(); }, sceneTimeoutMs);
    }

    bool ready() const { return m_ready; }
    QQuickWindow *consoleWindow() const { return m_console.get(); }
    QQuickWindow *baselineWindow() const { return m_baseline.get(); }
    QObject *consoleRoot() const { return m_console->rootObject(); }

    // An expression in the program's context, with the console window's ids where it is loaded.
    QVariant evaluate(const QString &expression)
    {
        QObject *window = m_console ? m_console->rootObject() : nullptr;
        QQmlExpression run(window ? qmlContext(window) : m_engine.rootContext(), window, expression);
        const QVariant result = run.evaluate();
        if (run.hasError())
            qmlWarnings() << run.error().toString();
        return result;
    }

    QQuickItem *channelView() const
    {
        QQuickItem *stack = AppTest::itemNamed(m_console->rootObject(), QStringLiteral("viewStack"));
        return stack ? stack->property("topChannelView").value<QQuickItem *>() : nullptr;
    }

    // The console's own rebuild of its channel view, until every strip of every bank and everything
    // they load is built and drawn; false on a timeout. With shown, the time is taken to the first
    // frame that shows shown strips, the current layer's, and the rest are waited for untimed, so that
    // the view is whole when it returns.
    bool openChannelView(int strips, Spent &spent, int shown = 0)
    {
        // The view before goes first: a view the stack let go lives on until its deferred deletion.
        closeChannelView();
        m_console->show();
        nextFrame(m_console.get());
        const auto rebuild = [this] {
            return QMetaObject::invokeMethod(m_console->rootObject(), "numberOfScreenChanged");
        };
        return buildAndDraw(
            m_console.get(), spent, rebuild, [this] { return channelView(); }, "stripLoader", strips, shown);
    }

    // Without its channel view the console window is hidden, so that it draws nothing while a
    // baseline is measured.
    void closeChannelView()
    {
        evaluate("viewStack.resetStack()");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_console->hide();
    }

    // The baseline scene from file, until strips of its items named stripName are built and drawn.
    // With shown, the time is taken to the first frame that shows shown of them, and the rest are
    // waited for untimed.
    std::unique_ptr<QQuickItem> openBaseline(const QUrl &file, const QVariantMap &properties,
                                             const char *stripName, int strips, Spent &spent, int shown = 0)
    {
        std::unique_ptr<QQuickItem> scene;
        QQmlComponent component(&m_engine, file);
        if (!component.isReady()) {
            qmlWarnings() << component.errorString();
            return scene;
        }
        const auto create = [&] {
            scene.reset(qobject_cast<QQuickItem *>(component.beginCreate(m_engine.rootContext())));
            if (!scene)
                return false;
            for (auto property = properties.begin(); property != properties.end(); ++property)
                scene->setProperty(qPrintable(property.key()), property.value());
            scene->setParentItem(m_baseline->contentItem());
            component.completeCreate();
            return true;
        };
        const bool drawn = buildAndDraw(
            m_baseline.get(), spent, create, [&] { return scene.get(); }, stripName, strips, shown);
        if (!drawn)
            scene.reset();
        return scene;
    }

    // Asks the window for a frame and waits until it is swapped.
    static bool nextFrame(QQuickWindow *window)
    {
        int swapped = 0;
        const QMetaObject::Connection frames =
            QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { ++swapped; });
        window->update();
        const bool drawn = runUntil([&swapped] { return swapped > 0; }, sceneTimeoutMs);
        QObject::disconnect(frames);
        return drawn;
    }

    // Runs step, then waits for the window's next frame; the time of both is added to spent.
    static bool measure(QQuickWindow *window, Spent &spent, const std::function<bool()> &step)
    {
        QElapsedTimer wall;
        wall.start();
        const double cpu = guiThreadCpuSeconds();
        const bool done = step() && nextFrame(window);
        spent.cpu += guiThreadCpuSeconds() - cpu;
        spent.wall += double(wall.nsecsElapsed()) * 1e-9;
        return done;
    }

    // Runs step, then waits for the first swapped frame at which shown holds; the time to that frame
    // is added to spent.
    static bool measureToFrameShowing(QQuickWindow *window, Spent &spent, const std::function<bool()> &step,
                                      const std::function<bool()> &shown)
    {
        QElapsedTimer wall;
        wall.start();
        const double cpu = guiThreadCpuSeconds();
        bool drawn = false;
        Spent toFrame;
        const QMetaObject::Connection frames =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
                if (drawn || !shown())
                    return;
                drawn = true;
                toFrame.cpu = guiThreadCpuSeconds() - cpu;
                toFrame.wall = double(wall.nsecsElapsed()) * 1e-9;
            });
        bool done = step();
        if (done) {
            window->update();
            done = runUntil([&drawn] { return drawn; }, sceneTimeoutMs);
        }
        QObject::disconnect(frames);
        if (done) {
            spent.cpu += toFrame.cpu;
            spent.wall += toFrame.wall;
        }
        return done;
    }

    // The items per strip of the strips named stripName below root.
    static double itemsPerStrip(QQuickItem *root, const char *stripName)
    {
        const QList<QQuickItem *> strips = stripsBelow(root, stripName);
        int items = 0;
        for (QQuickItem *strip : strips)
            items += itemCount(strip);
        return strips.isEmpty() ? 0 : double(items) / double(strips.size());
    }

private:
    // A channel view's strips are its delegates, the parents of their strip loaders.
    static QList<QQuickItem *> stripsBelow(QQuickItem *root, const char *stripName)
    {
        QList<QQuickItem *> strips = itemsNamed(root, QLatin1String(stripName));
        if (qstrcmp(stripName, "stripLoader") == 0)
            for (QQuickItem *&strip : strips)
                strip = strip->parentItem();
        return strips;
    }

    // Asynchronous loaders inside the strips go on after the strips themselves are built.
    bool incubating()
    {
        QQmlIncubationController *controller = m_engine.incubationController();
        return controller && controller->incubatingObjectCount() > 0;
    }

    // Runs step, then waits until strips of the items named stripName below the root are built, with
    // what they load, and drawn. The time is added to spent: all of it, or with shown only the time to
    // the first frame that shows shown of them, the rest waited for untimed.
    bool buildAndDraw(QQuickWindow *window, Spent &spent, const std::function<bool()> &step,
                      const std::function<QQuickItem *()> &root, const char *stripName, int strips, int shown)
    {
        const auto built = [&] { return builtStrips(root(), stripName) >= strips && !incubating(); };
        if (shown > 0)
            return measureToFrameShowing(window, spent, step,
                                         [&] { return shownStrips(root(), stripName) >= shown; }) &&
                   runUntil(built, sceneTimeoutMs) && nextFrame(window);
        return measure(window, spent, [&] { return step() && runUntil(built, sceneTimeoutMs); });
    }

    static int shownStrips(QQuickItem *root, const char *stripName)
    {
        return root ? shownCount(root, QLatin1String(stripName), 6) : 0;
    }

    // Strips sit at most six levels below a scene: grid, content, cell, row, delegate, loader.
    static int builtStrips(QQuickItem *root, const char *stripName)
    {
        return root ? shallowCount(root, QLatin1String(stripName), 6) : 0;
    }

    std::unique_ptr<QQuickView> makeWindow(const QSize &size)
    {
        auto window = std::make_unique<QQuickView>(&m_engine, nullptr);
        window->setResizeMode(QQuickView::SizeRootObjectToView);
        window->resize(size);
        window->show();
        return window;
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickView> m_console;
    std::unique_ptr<QQuickView> m_baseline;
    bool m_ready = false;
};

// Starts the program, builds the channel view of the console type and runs the benchmarks; program
// and scene point at them while the benchmarks run. Fails when the view was not built or a QML warning
// was printed.
inline int runChannelViewBenchmarks(int argc, char **argv, Orvenna::UI::IConsoleSettings::ConsoleType console,
                                    StartedProgram *&program, ChannelViewScene *&scene)
{
    // Frames follow each other at once instead of the platform's idle pause.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    StartedProgram started(argv[0]);
    if (!started.started())
        return 1;
    handlerBeforeQmlWarnings() = qInstallMessageHandler(noteQmlWarning);
    int result = 1;
    {
        ChannelViewScene channelScene(started, console);
        if (channelScene.ready()) {
            program = &started;
            scene = &channelScene;
            result = runBenchmarks(argc, argv);
            scene = nullptr;
            program = nullptr;
        } else {
            std::fprintf(stderr, "The channel view was not built.\n");
        }
    }
    qInstallMessageHandler(handlerBeforeQmlWarnings());
    for (const QString &warning : qmlWarnings())
        std::fprintf(stderr, "QML warning: %s\n", qPrintable(warning));
    return qmlWarnings().isEmpty() ? result : 1;
}

} // namespace Bench
