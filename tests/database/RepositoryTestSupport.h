/*
 * Gives repository tests a running worker on a temporary session, with the repositories built over
 * a recording database in front of it. SetUp registers the observer and builds the repositories
 * before the worker starts, then waits for the first open; TearDown ends the thread before the
 * members go. Writes are queued, so a test calls drain() before it checks the file with ints().
 */
#pragma once

#include "tests/database/DatabaseTestSupport.h"
#include "tests/database/RecordingDatabase.h"
#include "tests/database/SessionFileFixture.h"
#include "tests/database/WorkerTestSupport.h"

#include "database/ISessionDatabase.h"
#include "database/sqlite/SqLiteConnection.h"
#include "database/tables/ISocketDeleteListener.h"
#include "database/tables/SessionRepositories.h"
#include "database/tables/SqlBankRepository.h"
#include "database/tables/SqlChannelScopeRepository.h"
#include "database/tables/SqlGangRepository.h"
#include "database/tables/SqlMacroRepository.h"
#include "database/tables/SqlPluginDataRepository.h"
#include "database/tables/SqlPresetRepository.h"
#include "database/tables/SqlScopeRepository.h"
#include "database/tables/SqlSessionRepository.h"
#include "database/tables/SqlSnapshotRepository.h"
#include "database/tables/SqlSocketInfoRepository.h"
#include "database/tables/SqlUiChannelRepository.h"
#include "database/worker/IDatabaseObserver.h"
#include "database/worker/IQueryRepository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DatabaseTest {

// The value a queued write binds to a parameter; invalid when it binds none.
inline QVariant boundValue(const Orvenna::Database::SqLiteBindings &bindings, const std::string &name)
{
    // The first parameter of that name wins. The invalid QVariant at the end lets a caller tell an
    // unbound parameter from one bound to 0 or to empty text.
    for (const auto &parameter : bindings.parameters())
        if (parameter.first == name)
            return parameter.second;
    return {};
}

class RecordingDeleteListener : public OrvennaDatabase::ISocketDeleteListener
{
public:
    // Appends in order of arrival and takes no lock, so read the list only when no notification
    // can be under way.
    void socketInfoDeleted(quint64 id, int socketType) override { deleted.emplace_back(id, socketType); }
    std::vector<std::pair<std::uint64_t, int>> deleted;
};

// The real worker on the autosave of a temporary data directory, with every session-level
// repository built over a recording face of it.
class RepositoryFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        worker.addObserver(&marker);
        repositories =
            Orvenna::Database::buildSessionRepositories(database, {&firstListener, &secondListener});
        worker.start();
        // Waiting here means that a test body starts with an open session.
        worker.openSession(false).get();
    }

    void TearDown() override
    {
        // The marker's callback uses this fixture and the marker is destroyed before the worker,
        // so the thread has to be finished before destruction begins.
        worker.stop();
        worker.wait();
    }

    // Waits until every write queued so far is in the file.
    void drain()
    {
        // Each call takes a fresh id, 1, 2 and so on, so a row left by an earlier call cannot end
        // the wait too soon. The marker is queued last; once its row can be read, the writes
        // queued before it have had their turn.
        const std::uint64_t id = ++markers;
        Orvenna::Database::SqLiteBindings bindings(id, 1);
        bindings.bind(":id", static_cast<unsigned long long>(id));
        worker.execute(marker.id(0), std::move(bindings));
        // A failed ASSERT leaves only drain(), not the test that called it.
        ASSERT_TRUE(waitUntil([&] {
            return queryInts(worker, "SELECT count(*) FROM Marker WHERE id = " + std::to_string(id)) ==
                   std::vector<std::int64_t>{1};
        }));
    }

    // Runs SQL on the live file, outside the repositories' knowledge.
    void seed(const std::string &sql)
    {
        // Waits for the SQL to finish, so the rows are there when seed() returns.
        worker
            .onDatabaseThread(
                [sql](Orvenna::Database::SqLiteConnection *connection) { connection->exec(sql); })
            .get();
    }

    std::vector<std::int64_t> ints(const std::string &sql) { return queryInts(worker, sql); }

    // A session file of the newest schema at `name`, holding the rows `sql` adds.
    std::string sessionFile(const QString &name, const std::string &sql)
    {
        const std::string path = directory.path(name);
        // The connection is local and closes on return, before the worker is asked to load the
        // file.
        Orvenna::Database::SqLiteConnection connection(path);
        buildSessionFile(connection, Orvenna::Database::DatabaseMigrator().newestVersion());
        connection.exec(sql);
        return path;
    }

    // Declared first and so destroyed last, after the worker and everything else that uses files
    // in it.
    TemporarySessionDirectory directory;
    LogCapture log;
    TestWorker worker{false};
    RecordingDatabase database{worker};
    // drain() refers to this single query as marker.id(0). The callback creates the table only if
    // it is missing, because a file opened a second time already has it.
    RecordingObserver marker{
        {{Orvenna::Database::QueryType::Insert, "INSERT INTO Marker (id) VALUES (:id)"}},
        [this] { worker.connection()->exec("CREATE TABLE IF NOT EXISTS Marker (id INTEGER PRIMARY KEY)"); }};
    RecordingDeleteListener firstListener;
    RecordingDeleteListener secondListener;
    Orvenna::Database::SessionRepositories repositories;
    std::uint64_t markers = 0;
};

} // namespace DatabaseTest
