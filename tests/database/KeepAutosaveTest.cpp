/*
 * Checks that an autosave can be moved aside under a dated name and opened later with its edit
 * intact. Each test starts from openWithEdit, which leaves a changed item on disk with a journal
 * next to it, and then calls keepAutosave, whose answer is the new path. The tests then look at
 * both places: the kept file through a connection of its own, the autosave by opening the session
 * again.
 */
#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/WorkerFixture.h"

#include "database/SessionFileException.h"
#include "database/sqlite/SqLiteStatement.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Orvenna::Database;
using namespace DatabaseTest;

QString journalOf(const QString &path)
{
    // SQLite finds a journal by adding this suffix to the full database file name, so the two
    // files must be renamed as a pair.
    return path + QStringLiteral("-journal");
}

std::int64_t itemValueIn(const QString &path, int id)
{
    const SqLiteConnection file(path.toStdString());
    SqLiteStatement statement = file.prepare("SELECT value FROM Item WHERE id = " + std::to_string(id));
    const SqLiteRow row = statement.executeStep();
    // -1 marks a missing row and so stays distinct from a stored 0.
    return row ? row.getInt64(0) : -1;
}

class KeepAutosaveTest : public WorkerFixture
{
protected:
    // An open autosave whose item 6 holds 66, written out and journalled.
    void openWithEdit()
    {
        open();
        queue({UpdateItem, 6, 66});
        // The edit is only queued until then; the tests need it in the file.
        drain();
    }
};

TEST_F(KeepAutosaveTest, TheAutosaveAndItsJournalMoveAsideUnderADatedNameAndACleanOpenLeavesThem)
{
    openWithEdit();
    const QString autosave = SqlWorker::autosaveFilePath();
    ASSERT_TRUE(QFileInfo::exists(journalOf(autosave)));
    // Taken before the move, to show that the kept file has the same content byte for byte.
    const QByteArray bytes = bytesOf(autosave);

    const QString kept = QString::fromStdString(worker.keepAutosave().get());

    EXPECT_EQ(QFileInfo(kept).absolutePath(), QFileInfo(SqlWorker::sessionDirectory()).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^kept-autosave-\\d{8}-\\d{6}\\.session$"))
                    .match(QFileInfo(kept).fileName())
                    .hasMatch())
        << kept.toStdString();
    EXPECT_FALSE(QFileInfo::exists(autosave));
    EXPECT_FALSE(QFileInfo::exists(journalOf(autosave)));
    EXPECT_TRUE(QFileInfo::exists(journalOf(kept)));
    EXPECT_EQ(bytesOf(kept), bytes);

    // Passing true starts a clean session: item 6 reads 0 there, while the kept file still holds
    // 66.
    worker.openSession(true).get();
    EXPECT_EQ(valueOf(6), 0);
    EXPECT_EQ(itemValueIn(kept, 6), 66);
}

TEST_F(KeepAutosaveTest, ATakenNameGetsTheNextFreeNumber)
{
    openWithEdit();
    // Both seconds the job may run in are taken, the journal name of one of them alone.
    const QDir sessions(SqlWorker::sessionDirectory());
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime &when : {now, now.addSecs(1)}) {
        const QString stem =
            QStringLiteral("kept-autosave-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // Opening for writing is enough to create an empty file, which is closed again at the end
        // of the statement.
        QFile(sessions.filePath(stem + QStringLiteral(".session"))).open(QIODevice::WriteOnly);
        // Only the journal name is taken for number 2. That number must be skipped too, or the
        // kept file would end up next to a foreign journal, so the answer is 3.
        QFile(sessions.filePath(stem + QStringLiteral("-2.session-journal"))).open(QIODevice::WriteOnly);
    }

    const QString kept = QString::fromStdString(worker.keepAutosave().get());

    EXPECT_THAT(kept.toStdString(), testing::EndsWith("-3.session"));
    EXPECT_EQ(itemValueIn(kept, 6), 66);
}

TEST_F(KeepAutosaveTest, WithoutAnAutosaveFileTheAnswerIsEmpty)
{
    openWithEdit();
    // The first call moves the file away, so the second finds none and answers with an empty path
    // instead of failing.
    ASSERT_FALSE(worker.keepAutosave().get().empty());

    EXPECT_EQ(worker.keepAutosave().get(), "");
    worker.openSession(true).get();
    EXPECT_EQ(valueOf(6), 0);
}

TEST_F(KeepAutosaveTest, ARefusedRenameFailsAndLeavesTheAutosaveToBeOpenedAgain)
{
    struct Case
    {
        const char *what;
        // Which rename to refuse, counted from 1: the journal is renamed first, the database file
        // second.
        int refusedRename;
        const char *failure;
    };
    const Case cases[] = {
        {"journal", 1, "Unable to keep the autosave session. Its journal could not be renamed."},
        {"file", 2, "Unable to keep the autosave session. The file could not be renamed."},
    };
    openWithEdit();
    const QString autosave = SqlWorker::autosaveFilePath();
    for (const Case &refusal : cases) {
        SCOPED_TRACE(refusal.what);
        const QByteArray bytes = bytesOf(autosave);
        // The count has to start over for each case, or refusedRename would point at the wrong
        // rename.
        worker.renames = 0;
        worker.refusedRename = refusal.refusedRename;

        EXPECT_EQ(failureOf<SessionFileException>(worker.keepAutosave()), refusal.failure);

        worker.refusedRename = 0;
        EXPECT_EQ(bytesOf(autosave), bytes);
        // In the second case the journal had already been moved when the file was refused, so
        // finding it here shows that it was moved back.
        EXPECT_TRUE(QFileInfo::exists(journalOf(autosave)));
        EXPECT_TRUE(QDir(SqlWorker::sessionDirectory())
                        .entryList({QStringLiteral("kept-autosave-*")}, QDir::Files | QDir::Hidden)
                        .isEmpty());
        // Passing false opens the existing autosave, edit included. This also readies it for the
        // next case, which reads its bytes afresh.
        worker.openSession(false).get();
        EXPECT_EQ(valueOf(6), 66);
    }
}

} // namespace
