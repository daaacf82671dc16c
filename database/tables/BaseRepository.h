#pragma once

#include "database/DatabaseLog.h"
#include "database/IIdentityProvider.h"
#include "database/ISessionDatabase.h"
#include "database/sqlite/SqLiteBindings.h"
#include "database/worker/DatabaseObserverRegistration.h"
#include "database/worker/IDatabaseObserver.h"
#include "database/worker/IQueryRepository.h"
#include "database/worker/QueryType.h"

#include <QDebug>
#include <QObject>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Orvenna {
namespace Database {

// Keeps the rows of one hand-written table as live records: read once per open file, new
// rows queued as INSERTs, every change of a record queued as the UPDATE of its row.
//
// Locks: the database thread (databaseOpened, databaseClosed, row handlers) only ever takes
// listLock, which clients hold briefly and never while they wait for the database thread.
// Clients serialise their first reads with firstLoadMutex, which the database thread never
// takes. Rows are buffered by the query job and adopted under listLock only when no close
// came in between; writes check under listLock that their record belongs to the current open.
template <typename T> class BaseRepository : public IDatabaseObserver
{
public:
    using RecordList = std::vector<std::shared_ptr<T>>;

    void databaseOpened(IQueryRepository &queries) override
    {
        std::unique_lock lock(m_listLock);
        m_updateQueryId = queries.registerQuery(QueryType::Update, updateStatement());
        m_insertQueryId = queries.registerQuery(QueryType::Insert, insertStatement());
        registerDeleteQueries(queries);
        ++m_generation;
    }

    void databaseClosed() override
    {
        {
            std::unique_lock lock(m_listLock);
            m_updateQueryId = noQueryId;
            m_insertQueryId = noQueryId;
            forgetDeleteQueries();
            ++m_generation;
            m_loadedGeneration = 0;
            m_trackedInThisOpen = false;
            clear();
        }
        if (m_identityProvider)
            m_identityProvider->reset();
    }

protected:
    BaseRepository(ISessionDatabase &database, QString tableName,
                   std::unique_ptr<IIdentityProvider> identityProvider)
        : m_database(database), m_tableName(std::move(tableName)),
          m_identityProvider(std::move(identityProvider)), m_registration(m_database, this)
    {}

    virtual std::string insertStatement() const = 0;
    virtual std::string updateStatement() const = 0;
    virtual std::string selectStatement() const = 0;
    // Appends ":id" and then every further column of the statements.
    virtual void bind(SqLiteBindings &bindings, const T &record) const = 0;
    // A record built from one result row; null to leave the row untracked.
    virtual std::shared_ptr<T> read(const SqLiteRow &row) const = 0;
    virtual void registerDeleteQueries(IQueryRepository &) {}
    virtual void forgetDeleteQueries() {}

    // Called under the exclusive list lock. Appends a record that is not tracked yet and has
    // its changes written back; instances that index their records extend it.
    virtual void track(const std::shared_ptr<T> &record)
    {
        if (!record || std::find(m_records.begin(), m_records.end(), record) != m_records.end())
            return;
        std::weak_ptr<T> weakRecord = record;
        const std::uint64_t generation = m_loadedGeneration;
        connectWriteBack(*record, [this, weakRecord, generation]() {
            if (const auto locked = weakRecord.lock())
                writeUpdate(*locked, generation);
        });
        m_records.push_back(record);
        m_trackedInThisOpen = true;
    }

    // Called under the exclusive list lock.
    virtual void clear() { m_records.clear(); }

    // Writes run on the thread that changed the record; a repository that must write from
    // its own thread connects through itself instead.
    virtual void connectWriteBack(T &record, std::function<void()> write)
    {
        QObject::connect(&record, &T::dataChanged, &record, std::move(write), Qt::DirectConnection);
    }

    // The open in which this repository's rows were read, reading them first when needed; 0
    // when they could not be read. A table read empty is read again until a record exists;
    // from then on the list is what this open holds, even when it is emptied again.
    std::uint64_t ensureLoaded()
    {
        if (const auto generation = loadedGeneration())
            return generation;
        std::lock_guard firstLoad(m_firstLoadMutex);
        if (const auto generation = loadedGeneration())
            return generation;

        auto rows = std::make_shared<RecordList>();
        auto readInOpen = std::make_shared<std::uint64_t>(0);
        try {
            auto done = m_database.load(
                selectStatement(),
                [this, rows](const SqLiteRow &row) {
                    if (auto record = read(row)) {
                        // Rows are read on the database thread but live with their users.
                        record->moveToThread(nullptr);
                        rows->push_back(std::move(record));
                    }
                },
                [this, readInOpen]() { *readInOpen = m_generation.load(); });
            done.get();
        } catch (const std::exception &exception) {
            qCCritical(databaseLog).noquote()
                << "ERROR: " + QString("Unable to load database items from: %1. Error was: %2")
                                   .arg(m_tableName, QString::fromUtf8(exception.what()));
            return 0;
        }

        std::unique_lock lock(m_listLock);
        if (*readInOpen != m_generation.load())
            return 0;
        if (m_trackedInThisOpen)
            return m_loadedGeneration;
        m_loadedGeneration = *readInOpen;
        for (const auto &record : *rows)
            track(record);
        return m_loadedGeneration;
    }

    // For a repository whose notifications reach its own members: leave in its destructor.
    void stopObservingDatabase() { m_registration.release(); }

    // A new id, asked for before any list lock is taken; 0 when none could be had.
    std::uint64_t nextId() { return m_identityProvider ? m_identityProvider->nextId() : 0; }

    // The create pattern: a new id, the record that `make` builds and fills for it, then its
    // INSERT and tracking. `finishLocked`, when given, completes the record under the list lock.
    // Null when this open's rows could not be read, no id could be had, or a close came between.
    std::shared_ptr<T> createRecord(const std::function<std::shared_ptr<T>(std::uint64_t id)> &make,
                                    const std::function<void(T &)> &finishLocked = {})
    {
        const std::uint64_t generation = ensureLoaded();
        if (generation == 0)
            return nullptr;
        const std::uint64_t id = nextId();
        if (id == 0)
            return nullptr;
        const auto record = make(id);
        if (!record)
            return nullptr;
        std::unique_lock lock(m_listLock);
        if (finishLocked)
            finishLocked(*record);
        return insertAndTrack(record, generation) ? record : nullptr;
    }

    // Queues the row's INSERT and tracks the record when the list still belongs to the open
    // the caller loaded it in. Call under the exclusive list lock.
    bool insertAndTrack(const std::shared_ptr<T> &record, std::uint64_t generation)
    {
        if (generation == 0)
            return false;
        if (m_loadedGeneration != generation) {
            qCWarning(databaseLog) << "Dropping a new row of" << m_tableName
                                   << "as the session file was reopened while it was made";
            return false;
        }
        SqLiteBindings bindings(record->id(), 0);
        bind(bindings, *record);
        m_database.execute(m_insertQueryId, std::move(bindings));
        track(record);
        return true;
    }

    // Queues the UPDATE of a record read or created in that open. Call under either list lock.
    void queueUpdate(const T &record, std::uint64_t generation)
    {
        if (generation == 0 || m_loadedGeneration != generation)
            return;
        SqLiteBindings bindings(record.id(), 0);
        bind(bindings, record);
        m_database.execute(m_updateQueryId, std::move(bindings));
    }

    // Queues a write of a statement of the current open, whatever has been read.
    void queue(QueryId queryId, SqLiteBindings bindings) { m_database.execute(queryId, std::move(bindings)); }

    std::uint64_t loadedGenerationLocked() const { return m_loadedGeneration; }

    // Weak copies of the tracked records that pass the filter, taken under the shared lock.
    template <typename Face, typename Filter>
    std::vector<std::weak_ptr<Face>> copies(const Filter &filter) const
    {
        std::shared_lock lock(m_listLock);
        std::vector<std::weak_ptr<Face>> result;
        for (const auto &record : m_records)
            if (filter(*record))
                result.push_back(std::static_pointer_cast<Face>(record));
        return result;
    }

    // The remove pattern: the first tracked record that passes the filter leaves the list and
    // the delete is queued. `deleteQueryId` is read under the lock, so it is this open's.
    template <typename Filter>
    bool removeFirst(const Filter &filter, const QueryId &deleteQueryId, SqLiteBindings bindings)
    {
        std::unique_lock lock(m_listLock);
        const auto found =
            std::find_if(m_records.begin(), m_records.end(),
                         [&filter](const std::shared_ptr<T> &record) { return filter(*record); });
        if (found == m_records.end())
            return false;
        queue(deleteQueryId, std::move(bindings));
        m_records.erase(found);
        return true;
    }

    // The first tracked record that passes the filter. Call under either list lock.
    template <typename Filter> std::shared_ptr<T> firstLocked(const Filter &filter) const
    {
        const auto found =
            std::find_if(m_records.begin(), m_records.end(),
                         [&filter](const std::shared_ptr<T> &record) { return filter(*record); });
        return found == m_records.end() ? nullptr : *found;
    }

    ISessionDatabase &m_database;
    mutable std::shared_mutex m_listLock;
    RecordList m_records;
    QueryId m_updateQueryId = noQueryId;
    QueryId m_insertQueryId = noQueryId;

private:
    std::uint64_t loadedGeneration() const
    {
        std::shared_lock lock(m_listLock);
        return m_trackedInThisOpen ? m_loadedGeneration : 0;
    }

    void writeUpdate(const T &record, std::uint64_t generation)
    {
        std::shared_lock lock(m_listLock);
        queueUpdate(record, generation);
    }

    const QString m_tableName;
    const std::unique_ptr<IIdentityProvider> m_identityProvider;
    std::mutex m_firstLoadMutex;
    // Counts opens and closes; written on the database thread under the exclusive list lock.
    std::atomic<std::uint64_t> m_generation{0};
    // The open whose rows are in the list; 0 while this open's rows have not been read.
    std::uint64_t m_loadedGeneration = 0;
    // Whether the list has held a record since the last close.
    bool m_trackedInThisOpen = false;
    DatabaseObserverRegistration m_registration;
};

} // namespace Database
} // namespace Orvenna
