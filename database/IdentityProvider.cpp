/*
 * Hands out row ids for one table from an atomic counter, which is filled from the largest stored
 * id on first use. nextId() takes the mutex only when the counter is not loaded or a reset is
 * under way; otherwise an id costs a few atomic operations. reset() takes no lock: it raises the
 * generation before and after its work, and the other methods compare generations to notice that
 * it ran in between. An id of 0 means that none could be given.
 */
#include "database/IdentityProvider.h"

#include "database/DatabaseLog.h"
#include "database/ISessionDatabase.h"
#include "database/sqlite/SqLiteRow.h"

#include <QDebug>
#include <QtGlobal>

#include <array>
#include <exception>
#include <memory>
#include <thread>

namespace Orvenna {
namespace Database {

namespace {

// The table name is appended to SQL text, so only these names are accepted.
constexpr std::array<const char *, 29> identityTables = {
    "Automixer",
    "Channel",
    "ChannelBusSend",
    "ChannelLoadScope",
    "DynamicProcessor",
    "Dynamics",
    "Effect",
    "Equaliser",
    "EqualiserBand",
    "Gang",
    "GraphicEqualiser",
    "GraphicEqualiserBand",
    "Input",
    "InsertData",
    "Macro",
    "MatrixBusSend",
    "Output",
    "Pan",
    "Passband",
    "Preset",
    "ReceiverSocket",
    "Scope",
    "SenderSocket",
    "Session",
    "Snapshot",
    "SocketInfo",
    "UiBanks",
    "UiChannels",
    "Valvix",
};

// A reopen that lands between two reads is retried; more in a row mean no stable open.
constexpr int maximumReadAttempts = 4;

} // namespace

IdentityProvider::IdentityProvider(std::string tableName, ISessionDatabase *database)
    : m_tableName(std::move(tableName)), m_database(database)
{
    // This stops debug builds only. In other builds loadLargestId() tests the name again before it
    // reaches any SQL.
    Q_ASSERT_X(isIdentityTable(m_tableName), "IdentityProvider", "unknown table name");
}

bool IdentityProvider::isIdentityTable(const std::string &tableName)
{
    for (const char *known : identityTables) {
        // Compares the text, case included: "channel" is not accepted for "Channel".
        if (tableName == known)
            return true;
    }
    return false;
}

void IdentityProvider::reset()
{
    // Odd while the reset is under way: no id is counted from a half-reset state.
    m_generation.fetch_add(1);
    m_loaded.store(false);
    // The count restarts at 1, but with m_loaded false the next id waits for a new read.
    m_counter.exchange(1);
    m_generation.fetch_add(1);
}

std::uint64_t IdentityProvider::nextId()
{
    // Read before the count and compared after it. One reset takes the generation from 0 to 2, so
    // an id counted under 0 is then dropped.
    std::uint64_t generation = m_generation.load();
    if ((generation & 1) != 0 || !m_loaded.load()) {
        std::lock_guard<std::mutex> lock(m_loadMutex);
        generation = settledGeneration();
        // Tested again under the lock, because another thread may have loaded the counter while
        // this one waited; the query then runs once for both.
        if (!m_loaded.load() && !loadLargestId(generation))
            return 0;
    }
    const std::uint64_t id = m_counter.fetch_add(1);
    // A reset that came between the test and the count: the id may be the old file's.
    if (m_generation.load() == generation)
        return id;
    qCWarning(databaseLog) << "Dropping id" << id << "of table" << m_tableName.c_str()
                           << "as the session file was closed while it was handed out.";
    return 0;
}

std::uint64_t IdentityProvider::settledGeneration() const
{
    std::uint64_t generation = m_generation.load();
    while ((generation & 1) != 0) {
        // The wait is short, as reset() does just two atomic writes while the generation is odd.
        std::this_thread::yield();
        generation = m_generation.load();
    }
    return generation;
}

bool IdentityProvider::loadLargestId(std::uint64_t &loadedIn)
{
    if (!m_database || !isIdentityTable(m_tableName)) {
        qCCritical(databaseLog) << "Unable to get identity for table " << m_tableName.c_str()
                                << " The exception was: "
                                << "no session database for this table";
        return false;
    }
    const std::string sql = "SELECT MAX(id) AS max_id FROM " + m_tableName;
    for (int attempt = 0; attempt < maximumReadAttempts; ++attempt) {
        const std::uint64_t generation = settledGeneration();
        // Shared with the row handler, so the number stays valid for as long as a copy of the
        // handler exists. If it stays 0, ids begin at 1.
        auto largest = std::make_shared<std::int64_t>(0);
        try {
            // get() blocks until the database thread has run the job and rethrows its exception
            // here. On the database thread itself it would wait for its own work.
            m_database
                ->load(
                    sql, [largest](const SqLiteRow &row) { *largest = row.getInt64("max_id"); }, [] {})
                .get();
        } catch (const std::exception &exception) {
            // A failure during a reopen says nothing about the new file, so it is tried again.
            // With an unchanged generation the error is real and ends the attempts.
            if (generation != m_generation.load())
                continue;
            qCCritical(databaseLog) << "Unable to get identity for table " << m_tableName.c_str()
                                    << " The exception was: " << exception.what();
            return false;
        }
        if (generation != m_generation.load())
            continue;
        // The counter is stored before the flag, so a thread that sees the flag set also finds the
        // counter filled. A largest id of 41 makes 42 the next one.
        m_counter.store(static_cast<std::uint64_t>(*largest) + 1);
        m_loaded.store(true);
        // A reset that slipped in after the test above undoes this read.
        if (generation == m_generation.load()) {
            loadedIn = generation;
            return true;
        }
        m_loaded.store(false);
    }
    qCCritical(databaseLog) << "Unable to get identity for table " << m_tableName.c_str()
                            << " The exception was: "
                            << "the session was reopened while it was read";
    return false;
}

} // namespace Database
} // namespace Orvenna
