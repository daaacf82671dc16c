// Two banks swapped in the console overview with the mouse, as a user does, stay swapped after the
// program quits and starts again on its autosave.

#include "app/ConsoleApplication.h"
#include "app/Program.h"
#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "database/worker/SqlWorker.h"
#include "tests/app/ConsoleScrolling.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/QuickItemSearch.h"
#include "tests/database/WorkerTestSupport.h"
#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/console/ConsoleBanks.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using AppTest::itemNamed;

// Every item below root, root included, for which test holds.
void collect(QQuickItem *root, const std::function<bool(QQuickItem *)> &test,
             std::vector<QQuickItem *> &found)
{
    if (test(root))
        found.push_back(root);
    for (QQuickItem *child : root->childItems())
        collect(child, test, found);
}

// The bank number of each stored bank, in the order the file gives them their places.
std::vector<int> storedBankOrder(const QString &file)
{
    std::vector<int> numbers;
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(handle,
                               "SELECT bankNumber FROM UiBanks WHERE masterBank = 0 ORDER BY bankIndex", -1,
                               &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                numbers.push_back(sqlite3_column_int(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return numbers;
}

// One start of the program in the test's folders, with its window up and its session loaded.
class ProgramStart
{
public:
    ProgramStart()
    {
        m_program = std::make_unique<UserInterface::Program>(application(), UserInterface::Program::Seams{});
        if (!m_program->start()) {
            ADD_FAILURE() << "the program did not start";
            return;
        }
        qSetMessagePattern(QString());
        OrvennaCore::ISession *session = m_program->resolver().coreConsole(&application())->session();
        EXPECT_TRUE(AppTest::settleUntil([&] { return !session->isSessionLoading(); }));
        window = qobject_cast<QQuickWindow *>(m_program->qmlEngine()->rootObjects().first());
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
        console = window ? AppTest::consoleWindow(window->contentItem()) : nullptr;
        QQuickItem *stack = console ? itemNamed(console, QStringLiteral("viewStack")) : nullptr;
        EXPECT_TRUE(stack &&
                    AppTest::settleUntil([&] { return stack->property("channelViewLoaded").toBool(); }));
    }

    static UserInterface::ConsoleApplication &application()
    {
        return *static_cast<UserInterface::ConsoleApplication *>(QCoreApplication::instance());
    }

    UserInterface::ConsoleBanks *banks() const
    {
        return m_program->resolver().uiConsole(&application())->consoleBanks();
    }

    std::vector<int> bankOrder() const
    {
        std::vector<int> numbers;
        for (int row = 0; row < banks()->rowCount(); ++row)
            numbers.push_back(banks()->bankAt(row)->bankNumber());
        return numbers;
    }

    // The first channel each bank of the channel view shows, by bank row.
    UserInterface::Channel *channelViewsFirstStrip(int bankRow) const
    {
        QQuickItem *grid = itemNamed(console, QStringLiteral("bankGrid"));
        QQuickItem *bank = grid ? itemNamed(grid, QStringLiteral("bank%1").arg(bankRow)) : nullptr;
        QQuickItem *strip = bank ? itemNamed(bank, QStringLiteral("strip0")) : nullptr;
        return strip ? qobject_cast<UserInterface::Channel *>(strip->property("channel").value<QObject *>())
                     : nullptr;
    }

    QPoint centreOf(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    bool shown(const QPoint &point) const { return QRect(QPoint(), window->size()).contains(point); }

    // Presses the visible top-bar action with the text, once it is laid out and drawn.
    void clickAction(const QString &text)
    {
        QQuickItem *action = nullptr;
        ASSERT_TRUE(AppTest::settleUntil([&] {
            std::vector<QQuickItem *> found;
            collect(
                console,
                [&](QQuickItem *item) {
                    return item->objectName() == QLatin1String("actionItem") && item->isVisible() &&
                           item->property("text").toString() == text;
                },
                found);
            action = found.empty() ? nullptr : found.front();
            return action != nullptr;
        })) << "the top bar shows no "
            << text.toStdString();
        QTest::qWait(300);
        AppTest::scrollIntoSight(window, console, action);
        const QPoint point = centreOf(action);
        ASSERT_TRUE(shown(point)) << text.toStdString() << " is outside the window";
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
    }

    // Runs the event loop until the program quits, then takes the program down; its exit code.
    int quit()
    {
        QQuickWindow *const target = window;
        QTimer::singleShot(0, target, [target] { QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier); });
        const int code = m_program->exec();
        m_program.reset();
        return code;
    }

    std::unique_ptr<UserInterface::Program> m_program;
    QQuickWindow *window = nullptr;
    QQuickItem *console = nullptr;
};

TEST(BankSwapRestart, TwoBanksSwappedInTheOverviewStaySwappedAfterARestart)
{
    qputenv("QT_QUICK_BACKEND", "software");
    DatabaseTest::TemporarySessionDirectory folder;
    QString autosave;
    std::vector<int> swapped;
    int from = 0;
    QString movedUp;
    {
        ProgramStart run;
        ASSERT_TRUE(run.console);
        // Named once the program has named itself.
        autosave = Orvenna::Database::SqlWorker::autosaveFilePath();
        const std::vector<int> before = run.bankOrder();
        ASSERT_GE(before.size(), 4u);

        run.window->requestActivate();
        QTest::keyClick(run.window, Qt::Key_Space);
        QQuickItem *grid = nullptr;
        ASSERT_TRUE(AppTest::settleUntil([&] {
            grid = itemNamed(run.console, QStringLiteral("overviewBanks"));
            return grid && grid->isVisible();
        })) << "Space opens no overview";
        run.clickAction(QStringLiteral("Edit"));
        run.clickAction(QStringLiteral("Edit Banks"));
        run.clickAction(QStringLiteral("Swap Banks"));
        ASSERT_TRUE(AppTest::settleUntil([&] { return qFuzzyCompare(grid->scale(), 0.8); }));
        QTest::qWait(300);

        // Bank 2 below bank 4 on the right screen, the master screen the window shows.
        const int columns = grid->property("columns").toInt();
        ASSERT_GE(columns, 2);
        from = columns - 1;
        const int onto = from + columns;
        QQuickItem *fromRow = itemNamed(grid, QStringLiteral("bankRow%1").arg(from));
        QQuickItem *ontoRow = itemNamed(grid, QStringLiteral("bankRow%1").arg(onto));
        ASSERT_TRUE(fromRow && ontoRow);
        ASSERT_TRUE(run.banks()->bankAt(onto)->firstChannel());
        movedUp = run.banks()->bankAt(onto)->firstChannel()->name();
        const QPoint start = run.centreOf(fromRow);
        const QPoint end = run.centreOf(ontoRow);
        ASSERT_TRUE(run.shown(start) && run.shown(end)) << "the rows are outside the window";

        // Many banks: the row moves after press-and-hold.
        QTest::mousePress(run.window, Qt::LeftButton, Qt::NoModifier, start);
        ASSERT_TRUE(AppTest::settleUntil([&] { return fromRow->property("rowDragEnabled").toBool(); }));
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(run.window, start + (end - start) * step / 20, 20);
        QTest::mouseRelease(run.window, Qt::LeftButton, Qt::NoModifier, end, 20);
        QTest::qWait(1200);

        swapped = before;
        std::swap(swapped[size_t(from)], swapped[size_t(onto)]);
        ASSERT_EQ(run.bankOrder(), swapped);
        ASSERT_TRUE(run.channelViewsFirstStrip(from));
        EXPECT_EQ(run.channelViewsFirstStrip(from)->name(), movedUp) << "the channel view follows";
        EXPECT_EQ(run.quit(), 0);
    }
    EXPECT_EQ(storedBankOrder(autosave), swapped);

    ProgramStart again;
    ASSERT_TRUE(again.console);
    EXPECT_EQ(again.bankOrder(), swapped);
    ASSERT_TRUE(again.channelViewsFirstStrip(from));
    EXPECT_EQ(again.channelViewsFirstStrip(from)->name(), movedUp);
}

} // namespace
