/*
 * Runs the repositories against a session database through the worker fixture and checks both
 * ends: the records handed to callers and the rows that reach the tables. A find loads a
 * snapshot's rows once and afterwards answers from memory, while record setters, saves, reverts
 * and creates lead to writes on the database thread. Tests therefore call drain() before they read
 * a row back with SQL. The load and write lists kept by the database object show which statements
 * were issued, and clearing them first hides those of the set-up. Rows for a snapshot have to be
 * seeded before its first find, because later ones would not be read.
 */
#include "tests/database/repositories/RepositoryTestSupport.h"

#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/ISocketInfo.h"
#include "model/meters/IMeter.h"

#include "database/repositories/instances/SqlDynamicsProcessorDataRepository.h"
#include "database/repositories/instances/SqlPassbandRepository.h"
#include "database/repositories/instances/SqlReceiverSocketRepository.h"
#include "database/repositories/instances/SqlSenderSocketRepository.h"
#include "database/repositories/instances/SqlValvixRepository.h"
#include "model/blocks/DynamicsProcessor.h"
#include "model/blocks/Passband.h"
#include "model/blocks/Valvix.h"

#include <QThreadPool>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

using namespace OrvennaDatabase;
using RepositoryTest::RecordingCopier;

namespace {

using PassbandCopier = RecordingCopier<OrvennaCore::IPassband, OrvennaCore::IPassbandData>;

// The passband type is fixed to 1, the same value passbandRow writes; if they differed, find would
// not match the seeded rows.
std::unique_ptr<OrvennaCore::Passband>
inputPassband(quint16 channelNumber, OrvennaCore::ChannelType type = OrvennaCore::InputChannelType)
{
    return std::make_unique<OrvennaCore::Passband>(OrvennaCore::PassbandType(1), channelNumber, type,
                                                   QStringLiteral("/ch/pb"), 20.0f, 20000.0f, nullptr);
}

// Here type is the channel type; the passband type is the literal 1. Giving frequency and saved
// different values seeds a row that loads as modified.
std::string passbandRow(int id, int snapshot, int channelNumber, int type, float frequency, float saved)
{
    return "INSERT INTO Passband (id, snapshotId, channelNumber, channelType, passbandType, "
           "highPassFrequency, "
           "highPassFrequency_saved, highPassEnabled, highPassEnabled_saved, lowPassFrequency, "
           "lowPassFrequency_saved, lowPassEnabled, lowPassEnabled_saved) VALUES (" +
           std::to_string(id) + ", " + std::to_string(snapshot) + ", " + std::to_string(channelNumber) +
           ", " + std::to_string(type) + ", 1, " + std::to_string(frequency) + ", " + std::to_string(saved) +
           ", 0, 0, 0, 0, 0, 0)";
}

// OR IGNORE lets a test seed a channel that SetUp has already added. A passband row needs its
// channel row first, or its insert fails.
std::string channelRow(int snapshot, int channelNumber, int type)
{
    return "INSERT OR IGNORE INTO Channel (snapshotId, channelNumber, type) VALUES (" +
           std::to_string(snapshot) + ", " + std::to_string(channelNumber) + ", " + std::to_string(type) +
           ")";
}

// Starts each test with channel 3 of snapshot 1 stored twice, as an input channel in row 41 and as
// a control group in row 40. The largest passband id is thus 41, and the next one created gets 42.
class SqlRepositoryTest : public RepositoryTest::WorkerFixture
{
protected:
    void SetUp() override
    {
        // The listener collects the snapshot number of each reported change.
        passbands.setSession(&listener);
        open();
        exec(channelRow(1, 3, 0));
        exec(channelRow(1, 3, 2));
        exec(passbandRow(41, 1, 3, 0, -6.0f, -6.0f));
        exec(passbandRow(40, 1, 3, 2, 1.0f, 1.0f));
    }

    // Reads the table itself rather than a record, so a caller has to drain pending writes first.
    double passbandFrequency(int id, bool saved = false)
    {
        return realOf(std::string("SELECT ") + (saved ? "highPassFrequency_saved" : "highPassFrequency") +
                      " AS v FROM Passband WHERE id = " + std::to_string(id));
    }

    // Compared before and after a call to show that it issued no write.
    std::size_t writeCount() const { return database.writes().size(); }

    SqlPassbandRepository passbands{&database};
    SqlValvixRepository valvixes{&database};
    SqlDynamicsProcessorDataRepository processors{&database};
    RepositoryTest::RecordingChangeListener listener;
    std::unique_ptr<OrvennaCore::Passband> channel3 = inputPassband(3);
};

TEST_F(SqlRepositoryTest, FindReadsTheSnapshotOnceAndKeepsViewsOfOneChannelApart)
{
    database.clear();
    // With true as the last argument the record keeps its unsaved changes; with false it goes back
    // to its saved values.
    const auto record = passbands.find(channel3.get(), 1, true);
    ASSERT_TRUE(record);
    EXPECT_EQ(std::dynamic_pointer_cast<SqlPassbandData>(record)->id(), 41u);
    EXPECT_EQ(record->highPassFrequency(), -6.0f);
    // The same object comes back, so everyone who asks for this block shares one record.
    EXPECT_EQ(passbands.find(channel3.get(), 1, true), record);

    const auto controlGroup = inputPassband(3, OrvennaCore::ControlGroupChannelType);
    const auto other = passbands.find(controlGroup.get(), 1, true);
    ASSERT_TRUE(other);
    EXPECT_EQ(std::dynamic_pointer_cast<SqlPassbandData>(other)->id(), 40u);

    // Snapshot 2 has no passband rows. The second miss must not read it again, which is why it
    // appears only once in the list of loads.
    EXPECT_FALSE(passbands.find(channel3.get(), 2, true));
    EXPECT_FALSE(passbands.find(channel3.get(), 2, true));
    // The preload reads snapshot 0, and loading snapshot 1 again adds nothing, as it was read by
    // the first find.
    passbands.preload().get();
    passbands.load(1).get();
    EXPECT_EQ(database.loads(), (std::vector<std::string>{"SELECT * FROM Passband WHERE snapshotId = 1 ",
                                                          "SELECT * FROM Passband WHERE snapshotId = 2 ",
                                                          "SELECT * FROM Passband WHERE snapshotId = 0 "}));
}

TEST_F(SqlRepositoryTest, ChangesMergeIntoOneUpdateAndSaveAndRevertFollowTheSnapshot)
{
    const auto record = passbands.find(channel3.get(), 1, true);
    ASSERT_TRUE(record);
    traceStatements();

    // Holding the database thread makes the three edits pile up behind the job, so that they can
    // be merged.
    DatabaseTest::Latch latch;
    auto held = worker.onDatabaseThread([&latch](Orvenna::Database::SqLiteConnection *) { latch.wait(); });
    // A pass that took the first change beside the holding job would write it on its own.
    latch.waitUntilEntered();
    record->setHighPassFrequency(-10.0f);
    record->setHighPassFrequency(-11.0f);
    record->setHighPassFrequency(-12.0f);
    // The release has to come before held.get(), which would otherwise wait for a job that is
    // itself waiting.
    latch.release();
    held.get();
    drain();

    EXPECT_EQ(passbandFrequency(41), -12.0);
    EXPECT_EQ(passbandFrequency(41, true), -6.0);
    EXPECT_EQ(tracedCount("UPDATE Passband"), 1);
    // How many reports arrive is left open; each one has to name snapshot 1.
    ASSERT_FALSE(listener.changes().empty());
    for (quint64 snapshot : listener.changes())
        EXPECT_EQ(snapshot, 1u);

    const std::size_t writes = writeCount();
    // The record already holds -12, so the setter issues nothing.
    record->setHighPassFrequency(-12.0f);
    EXPECT_EQ(writeCount(), writes);

    // Saving copies the live value over the saved one, taking the row from -12 and -6 to -12 and
    // -12.
    passbands.snapshotSaved(1);
    drain();
    EXPECT_EQ(passbandFrequency(41, true), -12.0);

    // The edit to -3 is undone by the find that follows, and after the drain the row must show -12
    // whether or not -3 was ever written.
    record->setHighPassFrequency(-3.0f);
    EXPECT_EQ(passbands.find(channel3.get(), 1, false), record);
    drain();
    EXPECT_EQ(record->highPassFrequency(), -12.0f);
    EXPECT_EQ(passbandFrequency(41), -12.0);
    // Live and saved values agree now, so neither another revert nor another save has anything to
    // write.
    const std::size_t afterRevert = writeCount();
    passbands.find(channel3.get(), 1, false);
    passbands.snapshotSaved(1);
    EXPECT_EQ(writeCount(), afterRevert);
}

TEST_F(SqlRepositoryTest, AutoSaveWritesBothValuesAndAnOpenClearsIt)
{
    const auto record = passbands.find(channel3.get(), 1, true);
    ASSERT_TRUE(record);
    passbands.setAutoSave(true);
    record->setHighPassFrequency(120.0f);
    drain();
    EXPECT_EQ(passbandFrequency(41), 120.0);
    EXPECT_EQ(passbandFrequency(41, true), 120.0);
    // With auto-save on, live and saved values never part, so no snapshot is reported as changed.
    EXPECT_TRUE(listener.changes().empty());

    // The open starts with auto-save off.
    worker.openSession(false).get();
    // The record has to be fetched again, because one obtained before an open no longer writes.
    const auto reread = passbands.find(channel3.get(), 1, true);
    ASSERT_TRUE(reread);
    reread->setHighPassFrequency(130.0f);
    drain();
    // The saved column keeps 120 while the live one moves to 130, and this time the change is
    // reported.
    EXPECT_EQ(passbandFrequency(41, true), 120.0);
    EXPECT_EQ(listener.changes(), std::vector<quint64>{1});
}

TEST_F(SqlRepositoryTest, SessionDataIsCreatedWithForceAndItsSavedValuesFollow)
{
    // The session data lives in snapshot 0 and the created record in snapshot 2, and each needs
    // its own channel row.
    exec(channelRow(0, 8, 0));
    exec(channelRow(2, 8, 0));
    const auto channel8 = inputPassband(8);
    PassbandCopier copier([](OrvennaCore::IPassbandData &record) { record.setHighPassFrequency(90.0f); });

    const auto session = passbands.sessionData(channel8.get(), copier);
    ASSERT_TRUE(session);
    EXPECT_EQ(passbands.sessionData(channel8.get(), copier), session);
    ASSERT_TRUE(passbands.create(channel8.get(), 2, copier));
    // The copier ran twice: with force for the new session record and without it for the one in
    // snapshot 2. The repeated sessionData call found its record and copied nothing.
    EXPECT_EQ(copier.forces, (std::vector<bool>{true, false}));

    // Both columns take 200 although auto-save was not switched on, and the listener hears
    // nothing.
    session->setHighPassFrequency(200.0f);
    drain();
    const auto id = std::to_string(std::dynamic_pointer_cast<SqlPassbandData>(session)->id());
    EXPECT_EQ(realOf("SELECT highPassFrequency AS v FROM Passband WHERE id = " + id), 200.0);
    EXPECT_EQ(realOf("SELECT highPassFrequency_saved AS v FROM Passband WHERE id = " + id), 200.0);
    EXPECT_TRUE(listener.changes().empty());
}

TEST_F(SqlRepositoryTest, NewRowsTakeIdsAfterTheLargestAndInsertEqualTwins)
{
    exec(channelRow(2, 7, 0));
    exec(channelRow(1, 60, 0));
    // Added after the open and in another snapshot, yet it still sets the next id: 60 + 1 = 61.
    exec(passbandRow(60, 1, 60, 0, 0.0f, 0.0f));
    const auto channel7 = inputPassband(7);
    PassbandCopier copier([](OrvennaCore::IPassbandData &record) {
        record.setHighPassFrequency(150.0f);
        record.setLowPassEnabled(true);
    });

    const auto created = passbands.create(channel7.get(), 2, copier);
    ASSERT_TRUE(created);
    EXPECT_EQ(std::dynamic_pointer_cast<SqlPassbandData>(created)->id(), 61u);
    // The new record can be found at once, before its row has been written.
    EXPECT_EQ(passbands.find(channel7.get(), 2, true), created);
    drain();
    // The copied values go into both columns of each pair, so a new record starts unmodified.
    EXPECT_EQ(
        intOf(
            "SELECT COUNT(*) FROM Passband WHERE id = 61 AND snapshotId = 2 AND channelNumber = 7 AND "
            "channelType = 0 AND passbandType = 1 AND highPassFrequency = 150 AND highPassFrequency_saved = "
            "150 AND lowPassEnabled = 1 AND lowPassEnabled_saved = 1"),
        1);

    // Dynamics processors start at 1; ids follow the file opened next.
    const OrvennaCore::DynamicsProcessor processor(nullptr, 0, 7, OrvennaCore::InputChannelType,
                                                   OrvennaCore::DynamicsType(1), 2, QStringLiteral("/dp"),
                                                   nullptr);
    RecordingCopier<OrvennaCore::IDynamicsProcessor, OrvennaCore::IDynamicsProcessorData> processorCopier;
    auto *live = const_cast<OrvennaCore::DynamicsProcessor *>(&processor);
    const auto first = processors.create(live, 2, processorCopier);
    ASSERT_TRUE(first);
    // Ids are counted per table, so the passband ids do not matter here.
    EXPECT_EQ(std::dynamic_pointer_cast<SqlDynamicsProcessorData>(first)->id(), 1u);
    drain();
    EXPECT_EQ(intOf("SELECT COUNT(*) FROM DynamicProcessor WHERE id = 1 AND dynamicsType = 1 AND "
                    "processorNumber = 2"),
              1);

    // Channel type 1 keeps this row apart from rows 40 and 41, which share its snapshot and
    // channel number.
    exec(channelRow(1, 3, 1));
    exec(passbandRow(70, 1, 3, 1, 0.0f, 0.0f));
    worker.openSession(false).get();
    // The next id follows the table as found after the open, 70 + 1, instead of going on from 61.
    // Channel 9 has no channel row, so only the id given to the record is checked.
    const auto afterReopen = passbands.create(inputPassband(9).get(), 2, copier);
    ASSERT_TRUE(afterReopen);
    EXPECT_EQ(std::dynamic_pointer_cast<SqlPassbandData>(afterReopen)->id(), 71u);
}

TEST_F(SqlRepositoryTest, ANewSnapshotIsTakenAsReadUntilTheFileIsOpenedAgain)
{
    exec(channelRow(5, 3, 0));
    database.clear();
    // Marks snapshot 5 as read, so the miss below costs no load.
    passbands.snapshotCreated(5);
    EXPECT_FALSE(passbands.find(channel3.get(), 5, true));
    PassbandCopier copier([](OrvennaCore::IPassbandData &record) { record.setHighPassFrequency(150.0f); });
    const auto created = passbands.create(channel3.get(), 5, copier);
    ASSERT_TRUE(created);
    EXPECT_EQ(passbands.find(channel3.get(), 5, true), created);
    EXPECT_EQ(database.loads("SELECT * FROM Passband"), 0) << "nothing of the new snapshot is read";
    // The copier stored 150 in both values, and this edit moves only the live one, leaving 300 and
    // 150.
    created->setHighPassFrequency(300.0f);
    drain();
    EXPECT_EQ(intOf("SELECT COUNT(*) FROM Passband WHERE snapshotId = 5 AND channelNumber = 3 AND "
                    "highPassFrequency = 300 AND highPassFrequency_saved = 150"),
              1)
        << "the INSERT and the UPDATE after it end with the last value";

    // The mark belongs to the open file: after a reopen the snapshot's rows are read.
    passbands.snapshotCreated(1);
    database.clear();
    worker.openSession(false).get();
    // Snapshot 1 holds row 41, so a mark that survived the open would show up here as a missing
    // record.
    const auto stored = passbands.find(channel3.get(), 1, true);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->highPassFrequency(), -6.0f);
    EXPECT_EQ(database.loads(), std::vector<std::string>{"SELECT * FROM Passband WHERE snapshotId = 1 "});
}

TEST_F(SqlRepositoryTest, ABlockCreatedBeforeItsChannelIsLostWithTheWorkersWarning)
{
    DatabaseTest::LogCapture log;
    const auto orphan = inputPassband(33);
    PassbandCopier copier;
    // The record is returned before its insert runs. The insert then fails on the database thread,
    // so the caller gets no sign of it and the log carries the only trace.
    ASSERT_TRUE(passbands.create(orphan.get(), 1, copier));
    drain();
    EXPECT_EQ(intOf("SELECT COUNT(*) FROM Passband WHERE channelNumber = 33"), 0);
    EXPECT_TRUE(log.has(QtWarningMsg, {"Unable to execute query. The exception was:"}));
}

TEST_F(SqlRepositoryTest, CreateGivesAnEntityWithAStoredRowThatRecordAndNoSecondRow)
{
    database.clear();
    PassbandCopier copier;
    // The find inside create meets row 41, so the copier is not asked for values and no id is used
    // up.
    const auto record = passbands.create(channel3.get(), 1, copier);
    ASSERT_TRUE(record);
    EXPECT_EQ(std::dynamic_pointer_cast<SqlPassbandData>(record)->id(), 41u);
    EXPECT_TRUE(copier.forces.empty());
    drain();
    EXPECT_TRUE(database.writes().empty());
    EXPECT_EQ(
        intOf("SELECT COUNT(*) FROM Passband WHERE snapshotId = 1 AND channelNumber = 3 AND channelType = 0"),
        1);
}

TEST_F(SqlRepositoryTest, NullEntitiesAreRefusedWithoutTakingAnId)
{
    PassbandCopier copier;
    database.clear();
    // The null check comes before loading, copying and taking an id; the next real create still
    // gets 42.
    EXPECT_FALSE(passbands.find(nullptr, 1, true));
    EXPECT_FALSE(passbands.create(nullptr, 1, copier));
    EXPECT_FALSE(passbands.sessionData(nullptr, copier));
    EXPECT_TRUE(database.loads().empty());
    EXPECT_TRUE(database.writes().empty());
    EXPECT_TRUE(copier.forces.empty());

    exec(channelRow(1, 5, 0));
    const auto created = passbands.create(inputPassband(5).get(), 1, copier);
    ASSERT_TRUE(created);
    EXPECT_EQ(std::dynamic_pointer_cast<SqlPassbandData>(created)->id(), 42u);
}

// Work that is queued to the database thread and awaited on that same thread could never run, so
// such calls have to return empty instead of waiting.
TEST_F(SqlRepositoryTest, CallsOnTheDatabaseThreadAreRefusedAtOnce)
{
    DatabaseTest::LogCapture log;
    std::shared_ptr<OrvennaCore::IPassbandData> found;
    PassbandCopier copier;
    worker
        .onDatabaseThread([&](Orvenna::Database::SqLiteConnection *) {
            found = passbands.find(channel3.get(), 1, true);
            // Create is tried only once find has given nothing, so the two critical messages are
            // one from each call.
            if (!found)
                found = passbands.create(channel3.get(), 1, copier);
        })
        .get();
    EXPECT_FALSE(found);
    EXPECT_EQ(log.count(QtCriticalMsg, {"on the database thread"}), 2);
}

TEST_F(SqlRepositoryTest, StoredKeysAndValuesComeBackAsStored)
{
    // Two rows with equal keys, one dirty; a channel number cut to 16 bits.
    exec(channelRow(3, 4, 0));
    // Live 10 and saved 20 make this row dirty; its twin, row 81, holds 30 in both.
    exec(passbandRow(80, 3, 4, 0, 10.0f, 20.0f));
    exec(passbandRow(81, 3, 4, 0, 30.0f, 30.0f));
    exec(channelRow(3, 70000, 0));
    // 70000 - 65536 = 4464, the number the record must report and be found under.
    exec(passbandRow(82, 3, 70000, 0, 5.0f, 5.0f));

    const auto found =
        std::dynamic_pointer_cast<SqlPassbandData>(passbands.find(inputPassband(4).get(), 3, true));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->id() == 80u || found->id() == 81u);
    const auto cut =
        std::dynamic_pointer_cast<SqlPassbandData>(passbands.find(inputPassband(4464).get(), 3, true));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->id(), 82u);
    EXPECT_EQ(cut->channelNumber(), 4464);

    // The dirty row reverts to its saved value.
    const auto dirty = passbands.find(inputPassband(4).get(), 3, false);
    // Either twin may be the one found, so the revert is checked only for the dirty row 80.
    if (std::dynamic_pointer_cast<SqlPassbandData>(dirty)->id() == 80u) {
        EXPECT_EQ(dirty->highPassFrequency(), 20.0f);
    }
}

// A load that fails part way leaves the snapshot unread, and create refuses to write
// a second row for an entity whose row may exist.
TEST_F(SqlRepositoryTest, AFailedLoadGivesNothingAndCreatesNothing)
{
    exec(channelRow(1, 3, 0));
    // A stored row for the very block the test asks for, so that a create that ignored the failed
    // load would add a second one.
    exec("INSERT INTO Valvix (id, snapshotId, channelNumber, channelType, drive, drive_saved, bias, "
         "bias_saved, "
         "enabled, enabled_saved) VALUES (5, 1, 3, 0, 1, 1, 2, 2, 1, 1)");
    // The row is still there but can no longer be read in full.
    exec("ALTER TABLE Valvix DROP COLUMN drive_saved");
    worker.openSession(false).get();
    seed();
    database.clear();

    DatabaseTest::LogCapture log;
    const OrvennaCore::Valvix valvix(nullptr, 0, 3, OrvennaCore::InputChannelType, nullptr);
    auto *live = const_cast<OrvennaCore::Valvix *>(&valvix);
    RecordingCopier<OrvennaCore::IValvix, OrvennaCore::IValvixData> copier;
    EXPECT_FALSE(valvixes.find(live, 1, true));
    EXPECT_FALSE(valvixes.create(live, 1, copier));
    EXPECT_TRUE(database.writes().empty());
    EXPECT_TRUE(copier.forces.empty());
    // A failed load does not mark the snapshot as read, so it is tried again: three loads over the
    // two calls, each with its own warning.
    EXPECT_EQ(database.loads().size(), 3u);
    EXPECT_EQ(log.count(QtWarningMsg, {"DB ERROR", "in load all data for snapshot 1"}), 3);
}

TEST_F(SqlRepositoryTest, HeldRecordsOfAnEarlierFileWriteNothing)
{
    const QString other = directory.filePath(QStringLiteral("other.session"));
    // Writes the seeded session to a second file, so row 41 exists there as well and a stray write
    // to it would be noticed.
    worker.saveSession(QUrl::fromLocalFile(other)).get();
    const auto held = passbands.find(channel3.get(), 1, true);
    ASSERT_TRUE(held);
    passbands.setAutoSave(true);

    worker.loadSessionFile(other.toStdString()).get();
    database.clear();
    // The record belongs to the session that was open before, so the edit changes the object but
    // must not reach row 41 of the new file.
    held->setHighPassFrequency(500.0f);
    drain();
    EXPECT_EQ(passbandFrequency(41), -6.0);
    EXPECT_TRUE(database.writes().empty());

    const auto reread = passbands.find(channel3.get(), 1, true);
    ASSERT_TRUE(reread);
    // The repository dropped its records with the load and reads the snapshot once more.
    EXPECT_NE(reread, held);
    EXPECT_EQ(database.loads().size(), 1u);
    reread->setHighPassFrequency(-7.0f);
    drain();
    EXPECT_EQ(passbandFrequency(41), -7.0);
    // Auto-save was switched on before the load; the saved value staying at -6 shows that the load
    // turned it off.
    EXPECT_EQ(passbandFrequency(41, true), -6.0);
}

// Setters, saves and reverts of one record race each other and the opens of the file; the
// value set after the last open is the one stored.
TEST_F(SqlRepositoryTest, ConcurrentEditsSavesRevertsAndReopensEndWithTheLastValue)
{
    // Every thread runs at least this many rounds, and on until the opens are done.
    constexpr int rounds = 10000;
    // Keeps the three loops going until the last of the ten opens is over, so that edits, saves
    // and reverts overlap with them.
    std::atomic<bool> opening{true};
    // The setter runs on the global pool and cannot be joined like the two threads, so it reports
    // its end here.
    std::atomic<bool> setterDone{false};
    QThreadPool::globalInstance()->start(QRunnable::create([&] {
        for (int round = 0; round < rounds || opening; ++round) {
            // A find may give nothing while the session is being reopened, so the round is skipped
            // then.
            if (const auto record = passbands.find(channel3.get(), 1, true))
                record->setHighPassFrequency(static_cast<float>(round % 500));
        }
        setterDone = true;
    }));
    std::thread saver([&] {
        for (int round = 0; round < rounds || opening; ++round)
            passbands.snapshotSaved(1);
    });
    std::thread reverter([&] {
        for (int round = 0; round < rounds || opening; ++round)
            passbands.find(channel3.get(), 1, false);
    });
    for (int open = 0; open < 10; ++open)
        worker.openSession(false).get();
    // Has to be cleared before the joins, since the loops do not end while it is set.
    opening = false;
    saver.join();
    reverter.join();
    // The time limit turns a stuck setter into a failed test instead of an endless wait.
    ASSERT_TRUE(DatabaseTest::waitUntil([&] { return setterDone.load(); }, std::chrono::seconds(60)));
    QThreadPool::globalInstance()->waitForDone();

    // One more open after all threads have stopped cuts off the records they used, so 4321 is the
    // only value that can end up in row 41.
    worker.openSession(false).get();
    const auto record = passbands.find(channel3.get(), 1, true);
    ASSERT_TRUE(record);
    record->setHighPassFrequency(4321.0f);
    drain();
    EXPECT_EQ(passbandFrequency(41), 4321.0);
}

// No session open yet: the load reports the closed file and nothing reaches a file.
class ClosedSessionTest : public RepositoryTest::WorkerFixture
{
protected:
    SqlPassbandRepository passbands{&database};
};

TEST_F(ClosedSessionTest, FindWarnsOnceAndCreateKeepsItsRecordUnwritten)
{
    DatabaseTest::LogCapture log;
    const auto channel = inputPassband(3);
    EXPECT_FALSE(passbands.find(channel.get(), 12, true));
    EXPECT_EQ(log.count(QtWarningMsg,
                        {"DB ERROR", "in load all data for snapshot 12", " >>> Database reported error: ",
                         "Unable to execute the load command as the database is not open."}),
              1);
    // The warning is the only line logged, so the failure is not reported a second time.
    EXPECT_EQ(log.lines().size(), 1u);

    PassbandCopier copier;
    // A closed session does not stop create, unlike a load that fails on an open one: the caller
    // gets a record that lives in memory only.
    EXPECT_TRUE(passbands.create(channel.get(), 12, copier));
    EXPECT_TRUE(database.writes().empty());

    // Neither auto-save nor the open that follows may write the earlier record after all, and the
    // repository no longer finds it.
    passbands.setAutoSave(true);
    open();
    EXPECT_EQ(intOf("SELECT COUNT(*) FROM Passband"), 0);
    EXPECT_FALSE(passbands.find(channel.get(), 12, true));
}

TEST_F(ClosedSessionTest, ANewSnapshotWithoutAnOpenFileStillGetsItsRecordsUnwritten)
{
    const auto channel = inputPassband(3);
    // The snapshot counts as read from here on, so create needs no load, and it still issues no
    // write for its record.
    passbands.snapshotCreated(12);
    PassbandCopier copier;
    EXPECT_TRUE(passbands.create(channel.get(), 12, copier));
    EXPECT_TRUE(database.writes().empty());
}

} // namespace
