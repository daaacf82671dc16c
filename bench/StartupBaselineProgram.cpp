// What any Qt Quick program with a session file pays to start and quit: the editor's QML imports
// in a window and a SQLite file opened with the editor's pragmas. Prints "ready" once both are up
// and quits on SIGTERM.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTimer>

#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> quitRequested{false};

void requestQuit(int)
{
    quitRequested = true;
}

const char *const Window = R"(
import QtQuick 2.15
import QtQuick.Controls 1.4
import Qt.labs.settings 1.0
ApplicationWindow {
    title: "Baseline"
    visible: true
    width: 1360
    height: 800
    color: "#1e1e1e"
    Settings { property alias x: window.x }
    Item { id: window }
    menuBar: MenuBar { Menu { title: "Session"; MenuItem { text: "Quit"; shortcut: "Ctrl+Q"; onTriggered: Qt.quit() } } }
}
)";

} // namespace

int main(int argc, char **argv)
{
    std::signal(SIGTERM, requestQuit);
    QGuiApplication application(argc, argv);
    if (argc < 2)
        return 2;

    sqlite3 *database = nullptr;
    if (sqlite3_open_v2(argv[1], &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return 1;
    sqlite3_exec(database, "PRAGMA journal_mode = PERSIST", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "CREATE TABLE IF NOT EXISTS Session (id INTEGER PRIMARY KEY, name TEXT)", nullptr,
                 nullptr, nullptr);

    QQmlApplicationEngine engine;
    engine.loadData(Window);

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &application, [] {
        if (quitRequested)
            QCoreApplication::quit();
    });
    poll.start(5);
    std::fprintf(stderr, "ready\n");
    std::fflush(stderr);
    const int result = QCoreApplication::exec();
    sqlite3_close(database);
    return result;
}
