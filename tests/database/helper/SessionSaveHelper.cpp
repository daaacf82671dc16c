// Another instance of the program as far as saving goes: it opens the autosave session that a
// test program of the given name has in its home folder and saves it into the target again and
// again, until a file named "stop" appears beside the target. It prints "saved" after each save;
// a failed save ends it with its text.

#include "database/worker/SqlWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: session_save_helper <target> <test program name>\n");
        return 2;
    }
    // The session folder of the test program.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[2]));
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QString stop = QFileInfo(target).dir().filePath(QStringLiteral("stop"));
    Orvenna::Database::SqlWorker worker(false);
    worker.start();
    try {
        worker.openSession(false).get();
        while (!QFileInfo::exists(stop)) {
            worker.saveSession(QUrl::fromLocalFile(target)).get();
            std::printf("saved\n");
            std::fflush(stdout);
        }
    } catch (const std::exception &failure) {
        std::printf("failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
