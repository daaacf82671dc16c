#include "app/ConsoleApplication.h"
#include "app/Program.h"
#include "assembly/console/IConsole.h"
#include "assembly/session/ISession.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/worker/SqlWorker.h"
#include "tests/app/ShownProgram.h"
#include "tests/app/StoredAnswer.h"
#include "ui/channels/session/SessionManager.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace {

// Every row of every table of a session file, table by table, in row order.
QStringList rowsOf(const QString &file)
{
    QStringList rows;
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return {QStringLiteral("unreadable")};
    }
    const auto each = [handle](const QString &sql, const std::function<void(sqlite3_stmt *)> &row) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                row(statement);
        sqlite3_finalize(statement);
    };
    QStringList tables;
    each(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
         [&](sqlite3_stmt *statement) {
             tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
         });
    for (const QString &table : tables) {
        each(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table), [&](sqlite3_stmt *statement) {
            QStringList values{table};
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                values << QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
            rows << values.join(QLatin1Char('|'));
        });
    }
    sqlite3_close(handle);
    return rows;
}

// The rows once two reads half a second apart agree: writes handed to the database thread are in.
QStringList settledRowsOf(const QString &file)
{
    QStringList last = rowsOf(file);
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTest::qWait(500);
        const QStringList now = rowsOf(file);
        if (now == last)
            return now;
        last = now;
    }
    return last;
}

QFileDialog *visibleFileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The visible item below root whose text is text.
QQuickItem *visibleItemWithText(QQuickItem *root, const QString &text)
{
    if (!root->isVisible())
        return nullptr;
    if (root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = visibleItemWithText(child, text))
            return found;
    return nullptr;
}

// The visible item below root whose text contains part.
QQuickItem *visibleItemShowing(QQuickItem *root, const QString &part)
{
    if (!root->isVisible())
        return nullptr;
    if (root->property("text").toString().contains(part))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = visibleItemShowing(child, part))
            return found;
    return nullptr;
}

void clickOn(QQuickWindow *window, QQuickItem *item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program as a user starts it on a real X display, in the temporary folders of the test, with its
// start-up session loaded and its window shown; session files are chosen through its Session menu.
class SessionFilesThroughTheWindow : public AppTest::ShownProgramOnDisplay
{
protected:
    UserInterface::SessionManager &sessions() const { return *root().sessionManager(&application()); }

    // Session > Load Session by its shortcut, the path typed into the file dialog and Return.
    void chooseThroughTheLoadDialog(const QString &path)
    {
        m_window->requestActivate();
        ASSERT_TRUE(AppTest::settleUntil([&] { return m_window->isActive(); }));
        QTest::keyClick(m_window, Qt::Key_O, Qt::ControlModifier);
        QFileDialog *dialog = nullptr;
        ASSERT_TRUE(AppTest::settleUntil([&] { return (dialog = visibleFileDialog()); }))
            << "Session > Load Session shows no file dialog";
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
        if (visibleFileDialog())
            QTest::keyClick(name, Qt::Key_Return);
        ASSERT_TRUE(AppTest::settleUntil([&] { return !visibleFileDialog(); })) << "the file dialog stays";
    }
};

// A click made while a session loads through the window waits for the load's end, whether it comes
// while the snapshots are read or while the channels are assigned to their banks.
TEST_F(SessionFilesThroughTheWindow, AClickDuringALoadReachesTheWindowOnlyOnceTheLoadHasEnded)
{
    const QString saved = m_folder.filePath(QStringLiteral("show.session"));
    sessions().saveSessionAs(QUrl::fromLocalFile(saved));
    ASSERT_TRUE(QFile::exists(saved));

    struct PressWatch : QObject
    {
        std::function<void()> pressed;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress && pressed)
                pressed();
            return false;
        }
    } watch;
    int pressesWhileLoading = 0;
    int pressesAfter = 0;
    watch.pressed = [&] { ++(session().isSessionLoading() ? pressesWhileLoading : pressesAfter); };
    m_window->installEventFilter(&watch);

    const QPoint onScreen = m_window->mapToGlobal(QPoint(m_window->width() / 2, m_window->height() / 2));
    int clicks = 0;
    // The hand presses in the middle of the load; the X server's events reach the program's queue
    // before the load serves events again.
    const auto click = [&] {
        // Each click at its own spot: a move onto where the pointer is already would wait forever.
        if (QProcess::execute(QStringLiteral("xdotool"),
                              {"mousemove", "--sync", QString::number(onScreen.x() + 20 * clicks),
                               QString::number(onScreen.y()), "click", "1"}) == 0)
            ++clicks;
        QThread::msleep(300);
    };
    const auto whileReading = QObject::connect(
        &sessions(), &UserInterface::SessionManager::snapshotPreLoadingProgress, [&](int current, int) {
            if (current == 1)
                click();
        });
    const auto whileAssigning =
        QObject::connect(&sessions(), &UserInterface::SessionManager::channelLoadingFinished, click);

    chooseThroughTheLoadDialog(saved);
    ASSERT_TRUE(AppTest::settleUntil([&] { return clicks == 2 && !session().isSessionLoading(); }))
        << "the load did not run (xdotool: scripts/install-deps installs it)";
    EXPECT_TRUE(AppTest::settleUntil([&] { return pressesAfter == 2; })) << pressesAfter;
    EXPECT_EQ(pressesWhileLoading, 0);
    QObject::disconnect(whileReading);
    QObject::disconnect(whileAssigning);
    m_window->removeEventFilter(&watch);
    EXPECT_EQ(sessions().sessionFileUrl(), QUrl::fromLocalFile(saved));
    EXPECT_EQ(quitByShortcut(), 0);
}

// A text file, an empty file, a cut-off session and a session of a newer version, each chosen through
// Session > Load Session: each is refused with the "Incompatible Session" dialog, its Cancel keeps the
// open session row for row, and the program goes on to quit normally.
TEST_F(SessionFilesThroughTheWindow, FilesThatAreNoSessionOfThisVersionAreRefusedAndTheSessionStays)
{
    const QString saved = m_folder.filePath(QStringLiteral("saved.session"));
    sessions().saveSessionAs(QUrl::fromLocalFile(saved));
    const QByteArray good = bytesOf(saved);
    ASSERT_GT(good.size(), 8192);
    const QUrl openUrl = sessions().sessionFileUrl();
    ASSERT_EQ(openUrl, QUrl::fromLocalFile(saved));

    struct BadFile
    {
        QString name;
        std::function<void(const QString &)> make;
    };
    const std::vector<BadFile> files = {
        {"notes.session",
         [](const QString &path) { writeFile(path, "Soundcheck at five.\nBring the spare DI boxes.\n"); }},
        {"empty.session", [](const QString &path) { writeFile(path, QByteArray()); }},
        {"truncated.session", [&](const QString &path) { writeFile(path, good.left(good.size() / 2)); }},
        {"newer.session",
         [&](const QString &path) {
             writeFile(path, good);
             Orvenna::Database::SqLiteConnection(path.toStdString()).setUserVersion(100);
         }},
    };
    for (const BadFile &file : files) {
        SCOPED_TRACE(file.name.toStdString());
        const QString path = m_folder.filePath(file.name);
        file.make(path);
        const QStringList before = settledRowsOf(m_autosave);
        ASSERT_GT(before.size(), 100);

        chooseThroughTheLoadDialog(path);

        QQuickItem *text = nullptr;
        ASSERT_TRUE(AppTest::settleUntil([&] {
            return (text = visibleItemShowing(
                        m_console, file.name + " is not compatible with this version of software."));
        })) << "no refusal shows";
        EXPECT_FALSE(session().isSessionLoading());
        QQuickItem *cancel = visibleItemWithText(m_console, QStringLiteral("Cancel"));
        ASSERT_TRUE(cancel);
        clickOn(m_window, cancel);
        EXPECT_TRUE(AppTest::settleUntil([&] { return !visibleItemShowing(m_console, file.name); }))
            << "the refusal stays after Cancel";

        EXPECT_EQ(sessions().sessionFileUrl(), openUrl);
        EXPECT_EQ(settledRowsOf(m_autosave), before);
    }

    EXPECT_EQ(quitByShortcut(), 0);
    EXPECT_EQ(AppTest::storedText(m_autosave, "SELECT crashRecovery FROM Session"), QStringLiteral("0"));
}

} // namespace
