#include "app/ConsoleApplication.h"
#include "app/Program.h"
#include "app/services/ConsoleStatus.h"
#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "database/worker/SqlWorker.h"
#include "tests/app/ShownProgram.h"
#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/equalisers/Equaliser.h"
#include "ui/channels/session/Session.h"
#include "ui/channels/snapshots/Snapshot.h"
#include "ui/io/settings/Preferences.h"
#include "ui/io/theme/ConsoleMetrics.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <gmock/gmock.h>

#include <csignal>
#include <memory>
#include <utility>

#include <unistd.h>

namespace {

using AppTest::itemNamed;

QQuickWindow *visibleWindowTitled(const QString &title)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->title() == title && window->isVisible())
            return qobject_cast<QQuickWindow *>(window);
    return nullptr;
}

double storedDouble(const QString &file, const char *query)
{
    sqlite3 *handle = nullptr;
    double value = -1000;
    if (sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // The program's database thread may be writing the file at this moment.
        sqlite3_busy_timeout(handle, 5000);
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(handle, query, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_double(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return value;
}

// Drags an item by its centre to the top edge of another, in small moves as a hand does.
void dragToTopOf(QQuickWindow *window, QQuickItem *grip, QQuickItem *track)
{
    const QPoint start = grip->mapToScene(QPointF(grip->width() / 2, grip->height() / 2)).toPoint();
    const int top = int(track->mapToScene(QPointF(0, 0)).y()) - 10;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    for (int y = start.y(); y > top; y -= 8)
        QTest::mouseMove(window, QPoint(start.x(), y), 5);
    QTest::mouseMove(window, QPoint(start.x(), top), 5);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(start.x(), top), 5);
}

// Runs xdotool with the arguments on the display of the test, keeping the event loop going.
bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted())
        return false;
    AppTest::settleUntil([&] { return process.state() == QProcess::NotRunning; });
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// One of the sizes the program ships to its views ("metrics" in QML).
int metric(const char *name)
{
    return ConsoleMetrics::instance()->property(name).toInt();
}

// The centre of input 1's equaliser block in the console screens: the first strip of layer 0 on the
// left screen, below the top bar and the input block.
QPointF inputOnesEqBlockCentre()
{
    const int topBar = metric("macroBarHeight") + metric("stripMargin");
    const int inputBlock = metric("stripBlockHeightLarge") + metric("stripBlockSpacing");
    return {metric("stripWidth") / 2.0, topBar + inputBlock + metric("stripBlockHeightSmall") / 2.0};
}

// The program as a user starts it on a real X display, in the temporary folders of the test, with its
// start-up session loaded and its window shown.
class EndToEnd : public AppTest::ShownProgramOnDisplay
{
protected:
    UserInterface::Session *uiSession() const
    {
        return qobject_cast<UserInterface::Session *>(root().uiConsole(&application())->session());
    }

    // The name of the view on top of the stack.
    QString topViewName() const
    {
        QVariant name;
        QMetaObject::invokeMethod(m_stack, "topViewName", Q_RETURN_ARG(QVariant, name),
                                  Q_ARG(QVariant, QVariant()));
        return name.toString();
    }
};

// The menu shortcut shows the software surface, its master fader moves the master channel, and the
// quit shortcut stores the move.
TEST_F(EndToEnd, TheToolWindowsMasterFaderSetsTheMasterAndQuitStoresIt)
{
    ASSERT_TRUE(root().consoleStatus()->inDeveloperMode()) << "start the test with --developer";
    m_window->requestActivate();
    QTest::keyClick(m_window, Qt::Key_W, Qt::ControlModifier);
    QQuickWindow *tools = nullptr;
    ASSERT_TRUE(AppTest::settleUntil([&] { return (tools = visibleWindowTitled("Worksurface controls")); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools));

    auto *fader = itemNamed(tools->contentItem(), QStringLiteral("masterFader"));
    ASSERT_TRUE(fader);
    auto *grip = itemNamed(fader, QStringLiteral("handle"));
    ASSERT_TRUE(grip);
    dragToTopOf(tools, grip, fader);

    ASSERT_TRUE(uiSession());
    UserInterface::Channel *master = uiSession()->preferences()->masterFaderChannel();
    ASSERT_TRUE(master);
    EXPECT_TRUE(AppTest::settleUntil([&] { return qFuzzyCompare(master->faderGain(), 10.0f); }))
        << master->faderGain();

    EXPECT_EQ(quitByShortcut(), 0);
    EXPECT_DOUBLE_EQ(storedDouble(m_autosave, "SELECT gain FROM Channel WHERE type = 3 AND snapshotId = "
                                              "(SELECT id FROM Snapshot WHERE number = 1)"),
                     10.0);
    EXPECT_DOUBLE_EQ(storedDouble(m_autosave, "SELECT crashRecovery FROM Session"), 0.0);
}

// Ctrl+W, typed into the main window once it takes the keyboard.
void typeCtrlW(QQuickWindow *window)
{
    window->requestActivate();
    ASSERT_TRUE(AppTest::settleUntil([&] { return window->isActive(); }))
        << "the window does not take the keyboard";
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
}

// Places the main window as the window manager would, and waits until the display has it there.
void placeWindow(QWindow *window, const QRect &geometry)
{
    window->setGeometry(geometry);
    ASSERT_TRUE(AppTest::settleUntil([&] { return window->geometry() == geometry; }))
        << "the window stays at " << window->geometry().x() << "," << window->geometry().y() << " "
        << window->width() << "x" << window->height();
}

// Shows the tool window by its shortcut; the window shown.
QQuickWindow *showToolWindow(QQuickWindow *window)
{
    typeCtrlW(window);
    QQuickWindow *tools = nullptr;
    if (!AppTest::settleUntil([&] { return (tools = visibleWindowTitled("Worksurface controls")); }))
        ADD_FAILURE() << "Ctrl+W shows no tool window";
    return tools;
}

// Hides the tool window by its shortcut.
void hideToolWindow(QQuickWindow *window, QQuickWindow *tools)
{
    typeCtrlW(window);
    ASSERT_TRUE(AppTest::settleUntil([&] { return !tools->isVisible(); }))
        << "Ctrl+W leaves the tool window up";
}

// Ctrl+W opens the software surface beside the main window of the default size where the screen has
// room for it: right of it first, then left, below and above.
TEST_F(EndToEnd, TheToolWindowOpensBesideTheWindowWhereTheScreenHasRoom)
{
    ASSERT_TRUE(root().consoleStatus()->inDeveloperMode()) << "start the test with --developer";
    const QRect screen = m_window->screen()->geometry();
    const QSize size = m_window->size();
    QQuickWindow *tools = showToolWindow(m_window);
    ASSERT_TRUE(tools);
    const QSize tool = tools->size();
    // The cases need room for the tool window beside a window at either end of the screen and above or
    // below one at its top or bottom, and none left or right of one in the middle.
    ASSERT_GE(screen.width(), size.width() + tool.width());
    ASSERT_LT(screen.width(), size.width() + 2 * tool.width());
    ASSERT_GE(screen.height(), size.height() + tool.height());
    ASSERT_NO_FATAL_FAILURE(hideToolWindow(m_window, tools));

    struct Case
    {
        const char *name;
        QPoint mainWindow;
        QPoint expected;
    };
    const int middle = screen.center().x() - size.width() / 2;
    const int right = screen.right() + 1 - size.width();
    const int bottom = screen.bottom() + 1 - size.height();
    const Case cases[] = {
        {"at the left", screen.topLeft(), screen.topLeft() + QPoint(size.width(), 0)},
        {"at the right", QPoint(right, screen.top()), QPoint(right - tool.width(), screen.top())},
        {"in the middle at the top", QPoint(middle, screen.top()),
         QPoint(middle, screen.top() + size.height())},
        {"in the middle at the bottom", QPoint(middle, bottom), QPoint(middle, bottom - tool.height())},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.name);
        ASSERT_NO_FATAL_FAILURE(placeWindow(m_window, QRect(entry.mainWindow, size)));
        ASSERT_EQ(showToolWindow(m_window), tools);
        EXPECT_TRUE(AppTest::settleUntil([&] { return tools->position() == entry.expected; }))
            << tools->x() << "," << tools->y() << " instead of " << entry.expected.x() << ","
            << entry.expected.y();
        EXPECT_FALSE(QRect(tools->position(), tool).intersects(m_window->geometry()));
        EXPECT_TRUE(screen.contains(QRect(tools->position(), tool)));
        ASSERT_NO_FATAL_FAILURE(hideToolWindow(m_window, tools));
    }
}

// Where the screen has no room beside the main window, Ctrl+W shows the tool window where the user
// last left it.
TEST_F(EndToEnd, WithoutRoomBesideTheWindowTheToolWindowOpensWhereItWasLeft)
{
    ASSERT_TRUE(root().consoleStatus()->inDeveloperMode()) << "start the test with --developer";
    const QRect screen = m_window->screen()->geometry();
    QQuickWindow *tools = showToolWindow(m_window);
    ASSERT_TRUE(tools);
    // Moved as the window manager moves it for the user.
    const QPoint left(screen.left() + 40, screen.top() + 30);
    tools->setPosition(left);
    ASSERT_TRUE(AppTest::settleUntil([&] { return tools->position() == left; }));
    ASSERT_NO_FATAL_FAILURE(hideToolWindow(m_window, tools));

    // The main window maximised in the middle of the screen leaves no room on any side.
    const QSize maximised = m_window->maximumSize().boundedTo(screen.size());
    QRect middle(QPoint(), maximised);
    middle.moveCenter(screen.center());
    ASSERT_LT(screen.width(), maximised.width() / 2 + tools->width() + screen.width() / 2)
        << "the display is too large for the case";
    ASSERT_LT(screen.height(), maximised.height() / 2 + tools->height() + screen.height() / 2)
        << "the display is too large for the case";
    ASSERT_NO_FATAL_FAILURE(placeWindow(m_window, middle));
    ASSERT_EQ(showToolWindow(m_window), tools);
    EXPECT_TRUE(AppTest::settleUntil([&] { return tools->position() == left; }))
        << tools->x() << "," << tools->y();
}

// Through the X server as a user's mouse: "1" shows the left screen, a right click on input 1's
// equaliser block, found from the metrics, turns its equaliser over, and SIGTERM ends the program with
// the change in the autosave.
TEST_F(EndToEnd, ARightClickOnInputOnesEqBlockTurnsItsEqualiserOverAndSigtermStoresIt)
{
    QQuickItem *console = m_console;
    QQuickItem *bank = itemNamed(console, QStringLiteral("bank0"));
    QQuickItem *strip = bank ? itemNamed(bank, QStringLiteral("strip0")) : nullptr;
    QQuickItem *block = strip ? itemNamed(strip, QStringLiteral("eqBlock")) : nullptr;
    ASSERT_TRUE(block) << "no equaliser block in the first strip of layer 0";
    auto *input = qobject_cast<UserInterface::Channel *>(strip->property("channel").value<QObject *>());
    ASSERT_TRUE(input);
    ASSERT_EQ(input, uiSession()->channels()->firstInputChannel());

    const QString row =
        QStringLiteral("SELECT enabled FROM Equaliser WHERE channelType = 0 AND channelNumber = %1"
                       " AND snapshotId = (SELECT id FROM Snapshot WHERE number = %2)")
            .arg(input->channelNumber())
            .arg(uiSession()->currentSnapshot()->indexInSession());
    // The autosave gets the first snapshot's rows from the database thread a little after the load.
    double fresh = -1000;
    ASSERT_TRUE(AppTest::settleUntil([&] {
        fresh = storedDouble(m_autosave, row.toUtf8().constData());
        return fresh == 0 || fresh == 1;
    })) << "no Equaliser row of input 1 in the fresh autosave: "
        << fresh;
    ASSERT_EQ(input->eq()->enabled(), fresh == 1);

    m_window->requestActivate();
    ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->isActive(); }));
    ASSERT_TRUE(xdotool({"key", "1"})) << "xdotool failed (scripts/install-deps installs it)";
    ASSERT_TRUE(AppTest::settleUntil([&] { return console->mapToScene(QPointF()).x() == 0; }))
        << "the left screen does not show";

    const QPointF inScene = console->mapToScene(inputOnesEqBlockCentre());
    ASSERT_TRUE(QRectF(block->mapToScene(QPointF()), block->size()).contains(inScene))
        << "the metrics do not place input 1's equaliser block where it is drawn";
    const QPoint onScreen = m_window->mapToGlobal(inScene.toPoint());
    ASSERT_TRUE(xdotool(
        {"mousemove", "--sync", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "3"}));
    EXPECT_TRUE(AppTest::settleUntil([&] { return input->eq()->enabled() != (fresh == 1); }));

    QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
    EXPECT_EQ(runUntilQuit(), 0);
    EXPECT_EQ(storedDouble(m_autosave, row.toUtf8().constData()), fresh == 1 ? 0 : 1);
    EXPECT_DOUBLE_EQ(storedDouble(m_autosave, "SELECT crashRecovery FROM Session"), 0.0);
}

} // namespace

namespace {

// The visible items below root, root included, whose text is text.
QQuickItem *visibleTextItem(QQuickItem *root, const QString &text)
{
    if (root->isVisible() && root->property("text").toString() == text && root->width() > 0)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = visibleTextItem(child, text))
            return found;
    return nullptr;
}

// A text in a visible window of the program other than the main one (the menus' pop-ups), with
// its window.
std::pair<QQuickWindow *, QQuickItem *> popUpEntry(QQuickWindow *main, const QString &text)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick || quick == main || !quick->isVisible())
            continue;
        if (QQuickItem *entry = visibleTextItem(quick->contentItem(), text))
            return {quick, entry};
    }
    return {nullptr, nullptr};
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Opens a menu of the menu bar with the mouse and clicks through its entries, as a user does.
void clickThroughMenu(QQuickWindow *main, const QString &title, const QStringList &entries)
{
    QQuickItem *menuTitle = visibleTextItem(main->contentItem(), title);
    ASSERT_TRUE(menuTitle) << "no menu " << title.toStdString();
    QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, centreOf(menuTitle));
    for (const QString &text : entries) {
        std::pair<QQuickWindow *, QQuickItem *> entry;
        ASSERT_TRUE(AppTest::settleUntil([&] { return (entry = popUpEntry(main, text)).second; }))
            << "no entry " << text.toStdString();
        QTest::qWait(100);
        QTest::mouseMove(entry.first, centreOf(entry.second));
        QTest::qWait(300);
        QTest::mouseClick(entry.first, Qt::LeftButton, Qt::NoModifier, centreOf(entry.second));
    }
    AppTest::settleUntil([&] { return !popUpEntry(main, entries.last()).second; });
}

// The scroll view's part of the console window: what the user sees of it.
QRectF seenPart(QQuickItem *console)
{
    QQuickItem *scroll = console->parentItem();
    while (scroll && scroll->property("currentScreen").isNull())
        scroll = scroll->parentItem();
    if (!scroll)
        return {};
    QQuickItem *viewport = scroll->property("viewport").value<QQuickItem *>();
    return QRectF(viewport->mapToScene(QPointF()), viewport->size());
}

} // namespace

// A window wider than one screen switched to Qesk through the menu shows the master screen with
// the top bar's menu button once the channel view is rebuilt; back to Zorlo, a window wider than
// the two Zorlo screens narrows to them and shows the master screen again.
TEST_F(EndToEnd, SwitchingTheConsoleModeThroughTheMenuShowsTheMasterScreen)
{
    QQuickItem *console = m_console;
    const int screen = 1280;
    const int strip = metric("stripWidth");
    m_window->resize(2 * screen + strip, m_window->height());
    m_window->requestActivate();
    ASSERT_TRUE(AppTest::settleUntil(
        [&] { return m_window->isActive() && m_window->width() == 2 * screen + strip; }));

    const auto menuButtonSeen = [&] {
        QQuickItem *button = itemNamed(console, QStringLiteral("menuButton"));
        if (!button || !button->isVisible())
            return false;
        const QRectF at(button->mapToScene(QPointF()), button->size());
        return seenPart(console).contains(at);
    };
    ASSERT_TRUE(menuButtonSeen());

    clickThroughMenu(m_window, QStringLiteral("Interface"),
                     {QStringLiteral("Console Mode"), QStringLiteral("Qesk")});
    ASSERT_TRUE(AppTest::settleUntil([&] { return console->width() == 3 * screen; })) << "not in Qesk";
    EXPECT_TRUE(AppTest::settleUntil(menuButtonSeen)) << "the master screen is not seen in Qesk";

    m_window->resize(3 * screen + strip, m_window->height());
    ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->width() == 3 * screen + strip; }));
    clickThroughMenu(m_window, QStringLiteral("Interface"),
                     {QStringLiteral("Console Mode"), QStringLiteral("Zorlo")});
    ASSERT_TRUE(AppTest::settleUntil([&] { return console->width() == 2 * screen; })) << "not back in Zorlo";
    EXPECT_TRUE(AppTest::settleUntil([&] { return m_window->width() == 2 * screen + strip; }))
        << m_window->width();
    EXPECT_TRUE(AppTest::settleUntil(menuButtonSeen)) << "the master screen is not seen back in Zorlo";
    QTest::qWait(200);
    EXPECT_TRUE(menuButtonSeen());
}

// Locked with F2, the menu bar's entries are off: a click on Help's "Keyboard Help" opens no view
// under the lock and none shows after the unlock; unlocked, the same click opens it.
TEST_F(EndToEnd, ALockedSurfaceTakesNoClickOnTheMenuBarsEntries)
{
    QQuickItem *console = m_console;
    m_window->requestActivate();
    ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->isActive(); }));
    ASSERT_EQ(topViewName().toStdString(), "ChannelView");

    QTest::keyClick(m_window, Qt::Key_F2);
    ASSERT_TRUE(AppTest::settleUntil([&] { return console->property("dimSurface").toBool(); }));
    clickThroughMenu(m_window, QStringLiteral("Help"), {QStringLiteral("Keyboard Help")});
    // A click on a disabled entry leaves its menu open.
    if (auto *menu = popUpEntry(m_window, QStringLiteral("Keyboard Help")).first)
        AppTest::pressEscapeIn(menu);
    ASSERT_TRUE(
        AppTest::settleUntil([&] { return !popUpEntry(m_window, QStringLiteral("Keyboard Help")).second; }));
    QTest::qWait(200);
    EXPECT_EQ(topViewName().toStdString(), "ChannelView");

    m_window->requestActivate();
    ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->isActive(); }));
    QTest::keyClick(m_window, Qt::Key_F2);
    ASSERT_TRUE(AppTest::settleUntil([&] { return !console->property("dimSurface").toBool(); }));
    QTest::qWait(200);
    EXPECT_EQ(topViewName().toStdString(), "ChannelView") << "a view opened under the lock shows on unlock";

    clickThroughMenu(m_window, QStringLiteral("Help"), {QStringLiteral("Keyboard Help")});
    EXPECT_TRUE(AppTest::settleUntil([&] { return topViewName() == QLatin1String("Keyboard Shortcuts"); }))
        << qPrintable(topViewName());
}

// Maximised in Qesk, switched back to Zorlo through the menu and brought back to the default size,
// the window shows the master screen, and each screen key typed afterwards shows its screen.
TEST_F(EndToEnd, AfterSwitchingBackToZorloEachScreenKeyShowsItsScreen)
{
    QQuickItem *console = m_console;
    const int screen = 1280;
    const int strip = metric("stripWidth");
    // One screen and the strip wide, whatever size an earlier run stored.
    const QSize defaultSize(screen + strip, m_window->height());
    m_window->resize(defaultSize);
    m_window->requestActivate();
    ASSERT_TRUE(
        AppTest::settleUntil([&] { return m_window->isActive() && m_window->size() == defaultSize; }));
    clickThroughMenu(m_window, QStringLiteral("Interface"),
                     {QStringLiteral("Console Mode"), QStringLiteral("Qesk")});
    ASSERT_TRUE(AppTest::settleUntil([&] { return console->width() == 3 * screen; })) << "not in Qesk";
    m_window->resize(3 * screen + strip, m_window->height());
    ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->width() == 3 * screen + strip; }));
    clickThroughMenu(m_window, QStringLiteral("Interface"),
                     {QStringLiteral("Console Mode"), QStringLiteral("Zorlo")});
    ASSERT_TRUE(AppTest::settleUntil([&] { return console->width() == 2 * screen; })) << "not back in Zorlo";
    ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->width() == 2 * screen + strip; }));
    m_window->resize(defaultSize);
    ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->size() == defaultSize; }));

    const auto shownFrom = [&] { return seenPart(console).left() - console->mapToScene(QPointF()).x(); };
    const auto menuButtonSeen = [&] {
        QQuickItem *button = itemNamed(console, QStringLiteral("menuButton"));
        return button && button->isVisible() &&
               seenPart(console).contains(QRectF(button->mapToScene(QPointF()), button->size()));
    };
    EXPECT_TRUE(AppTest::settleUntil(menuButtonSeen)) << "the window shows from " << shownFrom();
    m_window->requestActivate();
    ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->isActive(); }));
    for (const char *key : {"2", "1", "2"}) {
        ASSERT_TRUE(xdotool({"key", key}));
        const qreal expected = key[0] == '1' ? 0 : screen;
        EXPECT_TRUE(AppTest::settleUntil([&] { return shownFrom() == expected; }))
            << '"' << key << "\" shows from " << shownFrom();
    }
    EXPECT_TRUE(menuButtonSeen());
}
