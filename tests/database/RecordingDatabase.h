/*
 * Wraps a session database so that tests can see which statements pass through it. Reads arrive
 * with their text, but writes carry only a query id, so the text has to be learned when the
 * statement is registered. For that, each added observer is wrapped in a shim. When the database
 * opens, the shim hands the observer a query repository that notes the id and text of each
 * registration, and execute() later looks the id up. An observer added directly to the inner
 * database bypasses this, and its writes are then recorded with empty text.
 */
#pragma once

#include "database/ISessionDatabase.h"
#include "database/worker/IDatabaseObserver.h"
#include "database/worker/IQueryRepository.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DatabaseTest {

// Forwards to the real worker and notes every read it is asked for and every write queued,
// with the text of the statement the write's id stands for.
class RecordingDatabase : public Orvenna::Database::ISessionDatabase
{
public:
    struct Write
    {
        std::string sql;
        Orvenna::Database::SqLiteBindings bindings;
    };

    // Keeps only a reference, so the inner database must outlive this object.
    explicit RecordingDatabase(Orvenna::Database::ISessionDatabase &inner) : m_inner(inner) {}

    std::future<void> load(const std::string &sql, const RowHandler &onRow,
                           const DoneHandler &onDone) override
    {
        {
            // The lock ends before the call is forwarded. The mutex is not recursive, so a handler
            // that came back into this object during the call would otherwise deadlock.
            std::lock_guard lock(m_mutex);
            m_loads.push_back(sql);
        }
        return m_inner.load(sql, onRow, onDone);
    }

    void execute(Orvenna::Database::QueryId queryId, Orvenna::Database::SqLiteBindings bindings) override
    {
        {
            std::lock_guard lock(m_mutex);
            const auto found = m_statements.find(queryId);
            // An id that was never registered through a shim gives an empty text, which a
            // non-empty prefix does not match. The bindings are copied here because the originals
            // are moved into the inner call below.
            m_writes.push_back({found == m_statements.end() ? std::string() : found->second, bindings});
        }
        m_inner.execute(queryId, std::move(bindings));
    }

    void addObserver(Orvenna::Database::IDatabaseObserver *observer) override
    {
        if (!observer)
            return m_inner.addObserver(nullptr);
        auto shim = std::make_unique<Shim>(*observer, *this);
        // The inner database knows the shim, not the observer itself, so removal has to go through
        // removeObserver() here to find the right pointer.
        m_inner.addObserver(shim.get());
        std::lock_guard lock(m_shimMutex);
        m_shims.push_back(std::move(shim));
    }

    void removeObserver(Orvenna::Database::IDatabaseObserver *observer) override
    {
        // Holds the shim until the inner database has let go of it. Erasing it from the list alone
        // would destroy it while still registered.
        std::unique_ptr<Shim> leaving;
        {
            std::lock_guard lock(m_shimMutex);
            const auto shim = std::find_if(m_shims.begin(), m_shims.end(), [observer](const auto &candidate) {
                return candidate->wraps(observer);
            });
            if (shim == m_shims.end())
                return;
            leaving = std::move(*shim);
            m_shims.erase(shim);
        }
        m_inner.removeObserver(leaving.get());
    }

    // Every read asked for, in order.
    std::vector<std::string> loads() const
    {
        std::lock_guard lock(m_mutex);
        return m_loads;
    }
    // The reads asked for whose text begins with the prefix.
    int loads(const std::string &prefix) const
    {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(
            std::count_if(m_loads.begin(), m_loads.end(),
                          [&prefix](const std::string &sql) { return sql.rfind(prefix, 0) == 0; }));
    }
    // The queued writes whose statement begins with the prefix; all of them without one.
    std::vector<Write> writes(const std::string &prefix = {}) const
    {
        std::lock_guard lock(m_mutex);
        std::vector<Write> found;
        for (const Write &write : m_writes)
            if (write.sql.rfind(prefix, 0) == 0)
                found.push_back(write);
        return found;
    }
    // Forgets the reads and writes but keeps the registered statements. Writes queued afterwards
    // still resolve to their text, although the statements were registered before the clear.
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_loads.clear();
        m_writes.clear();
    }

private:
    // Passes registrations on and notes the text under the id that comes back.
    class Queries : public Orvenna::Database::IQueryRepository
    {
    public:
        Queries(Orvenna::Database::IQueryRepository &inner, RecordingDatabase &owner)
            : m_inner(inner), m_owner(owner)
        {}
        Orvenna::Database::QueryId registerQuery(Orvenna::Database::QueryType type,
                                                 const std::string &sql) override
        {
            // The inner call comes first because only it yields the id. If an id is handed out
            // again, say after a reopen, the newer text replaces the older one.
            const auto id = m_inner.registerQuery(type, sql);
            std::lock_guard lock(m_owner.m_mutex);
            m_owner.m_statements[id] = sql;
            return id;
        }

    private:
        Orvenna::Database::IQueryRepository &m_inner;
        RecordingDatabase &m_owner;
    };

    class Shim : public Orvenna::Database::IDatabaseObserver
    {
    public:
        Shim(Orvenna::Database::IDatabaseObserver &inner, RecordingDatabase &owner)
            : m_inner(inner), m_owner(owner)
        {}
        void databaseOpened(Orvenna::Database::IQueryRepository &queries) override
        {
            // Lives only for the length of the call, so an observer must register its statements
            // inside databaseOpened() and not keep the reference.
            Queries recording(queries, m_owner);
            m_inner.databaseOpened(recording);
        }
        void databaseClosed() override { m_inner.databaseClosed(); }
        bool wraps(const Orvenna::Database::IDatabaseObserver *observer) const
        {
            // Compares addresses, so it finds the very observer that was passed to addObserver().
            return observer == &m_inner;
        }

    private:
        Orvenna::Database::IDatabaseObserver &m_inner;
        RecordingDatabase &m_owner;
    };

    Orvenna::Database::ISessionDatabase &m_inner;
    // Guards the loads, the writes and the statements. It is mutable so that the const readers can
    // lock it.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_loads;
    std::vector<Write> m_writes;
    std::map<Orvenna::Database::QueryId, std::string> m_statements;
    // Guards only the list of shims. Being separate from m_mutex, it leaves recording free while
    // observers are added or removed.
    std::mutex m_shimMutex;
    std::vector<std::unique_ptr<Shim>> m_shims;
};

} // namespace DatabaseTest
