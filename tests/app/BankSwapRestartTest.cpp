// Two banks swapped in the console overview with the mouse, as a user does, stay swapped after the
// program quits and starts again on its autosave.

#include "tests/app/ShownProgram.h"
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

// The program in the test's folders, started again on the autosave of its first run.
class BankSwapRestart : public AppTest::ShownProgram
{
protected:
    void SetUp() override { qputenv("QT_QUICK_BACKEND", "software"); }

    UserInterface::ConsoleBanks *banks() const { return root().uiConsole(&application())->consoleBanks(); }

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
        QQuickItem *grid = itemNamed(m_console, QStringLiteral("bankGrid"));
        QQuickItem *bank = grid ? itemNamed(grid, QStringLiteral("bank%1").arg(bankRow)) : nullptr;
        QQuickItem *strip = bank ? itemNamed(bank, QStringLiteral("strip0")) : nullptr;
        return strip ? qobject_cast<UserInterface::Channel *>(strip->property("channel").value<QObject *>())
                     : nullptr;
    }

    QPoint centreOf(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    bool shown(const QPoint &point) const { return QRect(QPoint(), m_window->size()).contains(point); }

    // Presses the visible top-bar action with the text, once it is laid out and drawn.
    void clickAction(const QString &text)
    {
        QQuickItem *action = nullptr;
        ASSERT_TRUE(AppTest::settleUntil([&] {
            std::vector<QQuickItem *> found;
            collect(
                m_console,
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
        AppTest::scrollIntoSight(m_window, m_console, action);
        const QPoint point = centreOf(action);
        ASSERT_TRUE(shown(point)) << text.toStdString() << " is outside the window";
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, point);
    }
};

TEST_F(BankSwapRestart, TwoBanksSwappedInTheOverviewStaySwappedAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const std::vector<int> before = bankOrder();
    ASSERT_GE(before.size(), 4u);

    m_window->requestActivate();
    QTest::keyClick(m_window, Qt::Key_Space);
    QQuickItem *grid = nullptr;
    ASSERT_TRUE(AppTest::settleUntil([&] {
        grid = itemNamed(m_console, QStringLiteral("overviewBanks"));
        return grid && grid->isVisible();
    })) << "Space opens no overview";
    clickAction(QStringLiteral("Edit"));
    clickAction(QStringLiteral("Edit Banks"));
    clickAction(QStringLiteral("Swap Banks"));
    ASSERT_TRUE(AppTest::settleUntil([&] { return qFuzzyCompare(grid->scale(), 0.8); }));
    QTest::qWait(300);

    // Bank 2 below bank 4 on the right screen, the master screen, brought into sight with the
    // scroll bar as a user does: the overview opens where the console's content starts.
    const int columns = grid->property("columns").toInt();
    ASSERT_GE(columns, 2);
    const int from = columns - 1;
    const int onto = from + columns;
    QQuickItem *fromRow = itemNamed(grid, QStringLiteral("bankRow%1").arg(from));
    QQuickItem *ontoRow = itemNamed(grid, QStringLiteral("bankRow%1").arg(onto));
    ASSERT_TRUE(fromRow && ontoRow);
    ASSERT_TRUE(banks()->bankAt(onto)->firstChannel());
    const QString movedUp = banks()->bankAt(onto)->firstChannel()->name();
    ASSERT_TRUE(AppTest::scrollIntoSight(m_window, m_console, fromRow));
    const QPoint start = centreOf(fromRow);
    const QPoint end = centreOf(ontoRow);
    ASSERT_TRUE(shown(start) && shown(end)) << "the rows are outside the window";

    // Many banks: the row moves after press-and-hold.
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, start);
    ASSERT_TRUE(AppTest::settleUntil([&] { return fromRow->property("rowDragEnabled").toBool(); }));
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(m_window, start + (end - start) * step / 20, 20);
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, end, 20);
    QTest::qWait(1200);

    std::vector<int> swapped = before;
    std::swap(swapped[size_t(from)], swapped[size_t(onto)]);
    ASSERT_EQ(bankOrder(), swapped);
    ASSERT_TRUE(channelViewsFirstStrip(from));
    EXPECT_EQ(channelViewsFirstStrip(from)->name(), movedUp) << "the channel view follows";
    EXPECT_EQ(quitByShortcut(), 0);
    EXPECT_EQ(storedBankOrder(m_autosave), swapped);

    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_EQ(bankOrder(), swapped);
    ASSERT_TRUE(channelViewsFirstStrip(from));
    EXPECT_EQ(channelViewsFirstStrip(from)->name(), movedUp);
}

} // namespace
