#pragma once

#include "database/repositories/DataChangedNotifier.h"
#include "database/repositories/DataItemWrapper.h"
#include "database/repositories/IDataChangeListener.h"
#include "database/repositories/ISqlProperty.h"
#include "database/repositories/SqlRepositoryDefinition.h"

#include "database/DatabaseLog.h"
#include "database/IIdentityProvider.h"
#include "database/ISessionDatabase.h"
#include "database/IdentityProvider.h"
#include "database/SessionFileNotOpenException.h"
#include "database/worker/DatabaseObserverRegistration.h"
#include "database/worker/IDatabaseObserver.h"
#include "database/worker/IQueryRepository.h"
#include "model/ISnapshotChangeListerner.h"
#include "model/repositories/IRepository.h"

#include <QDebug>
#include <QString>
#include <QThread>

#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Orvenna {
namespace Database {

// The records of one snapshot-scoped table (or one filtered view of it), one per entity
// and snapshot, cached per snapshot and written back through queued statements.
//
// Locking: m_lock guards the cache and the loaded set and is never held while waiting,
// notifying or calling the copier. Each record guards its values with its own lock.
// Every open and close of a session file starts a new generation; records cached under an
// earlier one no longer write.
template <typename I, typename IData, typename SqlData>
class SqlRepository : public OrvennaCore::IRepository<I, IData>,
                      public IDataChangeListener<SqlData>,
                      public IDatabaseObserver
{
public:
    using Definition = SqlRepositoryDefinition<SqlData, I>;

    SqlRepository(ISessionDatabase *database, std::string filter,
                  std::shared_ptr<IIdentityProvider> identityProvider, Definition &&definition)
        : m_database(database), m_definition(std::move(definition)),
          m_identityProvider(std::move(identityProvider)), m_filter(std::move(filter)),
          m_registration(*database, this)
    {}

    // The whole table, with an identity provider of its own.
    SqlRepository(ISessionDatabase *database, Definition &&definition)
        : SqlRepository(database, std::string(),
                        std::make_shared<IdentityProvider>(definition.tableName, database),
                        std::move(definition))
    {}

    std::future<void> load(quint64 snapshotId) override
    {
        std::unique_lock locker(m_lock);
        if (m_loaded.count(snapshotId)) {
            std::promise<void> loaded;
            loaded.set_value();
            return loaded.get_future();
        }
        if (const auto [snapshot, added] = m_cache.try_emplace(snapshotId); added) {
            // A snapshot holds a record per entity, as the session does: room for them at once.
            if (const auto session = m_cache.find(0); session != m_cache.end())
                snapshot->second.reserve(session->second.size());
        }
        const quint64 generation = m_generation.load();
        return m_database->load(
            loadStatement(snapshotId),
            [this, snapshotId, generation](const SqLiteRow &row) { rowLoaded(snapshotId, generation, row); },
            [this, snapshotId, generation]() { loadFinished(snapshotId, generation); });
    }

    std::future<void> preload() override { return load(0); }

    // A new snapshot's rows would be read behind the write batch under way; there are none.
    // Without an open file nothing is marked, so records are made as a failed read leaves them.
    void snapshotCreated(quint64 snapshotId) override
    {
        std::unique_lock locker(m_lock);
        if (m_insertQueryId.load() == noQueryId || !m_loaded.insert(snapshotId).second)
            return;
        const auto [snapshot, added] = m_cache.try_emplace(snapshotId);
        if (const auto session = m_cache.find(0); added && session != m_cache.end())
            snapshot->second.reserve(session->second.size());
    }

    void snapshotSaved(quint64 snapshotId) override
    {
        for (const std::shared_ptr<SqlData> &record : cachedRecords(snapshotId))
            saveRecord(record);
    }

    void snapshotDeleted(quint64 snapshotId) override
    {
        std::unique_lock locker(m_lock);
        m_cache.erase(snapshotId);
    }

    void setAutoSave(bool enabled) override { m_autoSave.store(enabled); }
    void setSession(OrvennaCore::ISnapshotChangeListerner *listener) override
    {
        m_changeListener.store(listener);
    }

    std::shared_ptr<IData> find(I *entity, quint64 snapshotId, bool keepValues) override
    {
        if (!entity || calledOnDatabaseThread("find"))
            return {};
        return findRecord(*entity, snapshotId, keepValues);
    }

    std::shared_ptr<IData> create(I *entity, quint64 snapshotId,
                                  Orvenna::Core::IValueCopier<I, IData> &copier) override
    {
        if (!entity || calledOnDatabaseThread("create"))
            return {};
        return createRecord(*entity, snapshotId, copier);
    }

    std::shared_ptr<IData> sessionData(I *entity, Orvenna::Core::IValueCopier<I, IData> &copier) override
    {
        if (!entity || calledOnDatabaseThread("sessionData"))
            return {};
        std::shared_ptr<SqlData> record = findRecord(*entity, 0, true);
        if (!record)
            record = createRecord(*entity, 0, copier);
        if (record) {
            const auto guard = record->lockValues();
            for (ISqlProperty *property : record->properties())
                property->setSavedFollowsValue();
        }
        return record;
    }

    std::optional<quint64> changeCount(const IData &record) const override
    {
        return static_cast<const SqlData &>(record).changeCount();
    }

    void dataChanged(const std::shared_ptr<SqlData> &record) override
    {
        if (!isCurrent(*record))
            return;
        OrvennaCore::ISnapshotChangeListerner *listener = m_changeListener.load();
        if (m_autoSave.load()) {
            saveRecord(record);
        } else if (listener && isModified(*record)) {
            listener->snapshotChanged(record->snapshotId());
        }
        queue(m_updateQueryId.load(), *m_definition.updateBinder, record);
    }

    void databaseOpened(IQueryRepository &queries) override
    {
        m_databaseThread.store(QThread::currentThread());
        const QueryId insertId = registerStatement(queries, QueryType::Insert, m_definition.insertStatement);
        const QueryId updateId = registerStatement(queries, QueryType::Update, m_definition.updateStatement);
        std::unique_lock locker(m_lock);
        startGeneration();
        m_insertQueryId.store(insertId);
        m_updateQueryId.store(updateId);
    }

    void databaseClosed() override
    {
        m_databaseThread.store(QThread::currentThread());
        std::unique_lock locker(m_lock);
        m_identityProvider->reset();
        startGeneration();
    }

    const Definition &definition() const { return m_definition; }

protected:
    ISessionDatabase *database() const { return m_database; }
    // For a repository whose own notifications use its own members: leave in its destructor.
    void stopObservingDatabase() { m_registration.release(); }

    // Registers a statement of the open file; a text the file cannot prepare is reported
    // and leaves the statement unregistered.
    QueryId registerStatement(IQueryRepository &queries, QueryType type, const std::string &sql)
    {
        try {
            return queries.registerQuery(type, sql);
        } catch (const std::exception &error) {
            reportDatabaseError(
                QStringLiteral("in register the statement %1").arg(QString::fromStdString(sql)),
                QString::fromUtf8(error.what()));
            return noQueryId;
        }
    }

    // The cached records of every snapshot that satisfy the test, taken under the write lock.
    template <typename Test> std::vector<std::shared_ptr<SqlData>> cachedRecordsWhere(const Test &test)
    {
        std::vector<std::shared_ptr<SqlData>> found;
        std::unique_lock locker(m_lock);
        for (const auto &snapshot : m_cache) {
            for (const Wrapper &element : snapshot.second) {
                if (test(*element.record()))
                    found.push_back(element.record());
            }
        }
        return found;
    }

    // Drops the cached records of every snapshot that satisfy the test; no row is deleted.
    template <typename Test> void dropCachedRecordsWhere(const Test &test)
    {
        std::unique_lock locker(m_lock);
        for (auto &snapshot : m_cache) {
            for (auto element = snapshot.second.begin(); element != snapshot.second.end();) {
                if (test(*element->record()))
                    element = snapshot.second.erase(element);
                else
                    ++element;
            }
        }
    }

    void reportDatabaseError(const QString &context, const QString &error) const
    {
        qCWarning(databaseLog) << "DB ERROR" << context << " >>> Database reported error: " << error;
    }

private:
    using Wrapper = DataItemWrapper<SqlData, I>;
    using RecordSet = std::unordered_set<Wrapper>;

    enum class LoadState
    {
        Loaded,
        NotOpen,
        Failed
    };

    std::string loadStatement(quint64 snapshotId) const
    {
        return m_definition.selectStatement + " WHERE snapshotId = " + std::to_string(snapshotId) + " " +
               m_filter;
    }

    void rowLoaded(quint64 snapshotId, quint64 generation, const SqLiteRow &row)
    {
        std::shared_ptr<SqlData> record = m_definition.factory->create(row);
        m_definition.mapper->map(row, *record);
        wire(record);
        std::unique_lock locker(m_lock);
        if (generation != m_generation.load())
            return;
        record->setCacheGeneration(generation);
        m_cache[snapshotId].insert(Wrapper(record, m_definition.comparer.get()));
    }

    void loadFinished(quint64 snapshotId, quint64 generation)
    {
        std::unique_lock locker(m_lock);
        if (generation == m_generation.load())
            m_loaded.insert(snapshotId);
    }

    // A load answered after the file was opened anew is read again once.
    LoadState ensureLoaded(quint64 snapshotId)
    {
        if (isLoaded(snapshotId))
            return LoadState::Loaded;
        const QString context = QStringLiteral("in load all data for snapshot %1").arg(snapshotId);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const quint64 generation = m_generation.load();
            try {
                load(snapshotId).get();
            } catch (const SessionFileNotOpenException &error) {
                reportDatabaseError(context, QString::fromUtf8(error.what()));
                return LoadState::NotOpen;
            } catch (const std::exception &error) {
                reportDatabaseError(context, QString::fromUtf8(error.what()));
                return LoadState::Failed;
            }
            if (isLoaded(snapshotId))
                return LoadState::Loaded;
            if (generation == m_generation.load())
                break;
        }
        return LoadState::Failed;
    }

    bool isLoaded(quint64 snapshotId) const
    {
        std::shared_lock locker(m_lock);
        return m_loaded.count(snapshotId) != 0;
    }

    std::shared_ptr<SqlData> findRecord(const I &entity, quint64 snapshotId, bool keepValues)
    {
        ensureLoaded(snapshotId);
        std::shared_ptr<SqlData> record = cachedRecord(entity, snapshotId);
        if (record && !keepValues)
            revertRecord(record);
        return record;
    }

    // A snapshot that could not be read is not written to: its row may exist already, and
    // an entity whose row the read brought is given that record. Without an open file the
    // record is made all the same and its INSERT is dropped.
    std::shared_ptr<SqlData> createRecord(I &entity, quint64 snapshotId,
                                          Orvenna::Core::IValueCopier<I, IData> &copier)
    {
        LoadState state = ensureLoaded(snapshotId);
        if (state == LoadState::Failed)
            state = ensureLoaded(snapshotId);
        if (state == LoadState::Failed) {
            qCWarning(databaseLog) << "Unable to create a record of"
                                   << QString::fromStdString(m_definition.tableName) << "as snapshot"
                                   << snapshotId << "could not be read";
            return {};
        }
        // A record made across a reopen, its id perhaps the old file's, is not stored.
        const quint64 generation = m_generation.load();
        if (std::shared_ptr<SqlData> existing = cachedRecord(entity, snapshotId))
            return existing;
        const quint64 id = m_identityProvider->nextId();
        if (id == 0 && state == LoadState::Loaded) {
            qCWarning(databaseLog) << "Unable to create a record of"
                                   << QString::fromStdString(m_definition.tableName)
                                   << "as no new id could be read";
            return {};
        }
        std::shared_ptr<SqlData> record =
            std::dynamic_pointer_cast<SqlData>(this->makeData(id, snapshotId, &entity));
        if (!record)
            return {};
        copier.copy(&entity, std::shared_ptr<IData>(record), snapshotId == 0);
        {
            const auto guard = record->lockValues();
            for (ISqlProperty *property : record->properties())
                property->save();
        }
        wire(record);
        QueryId insertId = noQueryId;
        if (addToCache(snapshotId, record, insertId, generation))
            queueInsert(insertId, record);
        return record;
    }

    // True when the record was cached; insertId is then the INSERT of the file it belongs to.
    bool addToCache(quint64 snapshotId, const std::shared_ptr<SqlData> &record, QueryId &insertId,
                    quint64 generation)
    {
        std::unique_lock locker(m_lock);
        if (generation != m_generation.load()) {
            qCWarning(databaseLog) << "Dropping a new record of"
                                   << QString::fromStdString(m_definition.tableName)
                                   << "as the session file was reopened while it was made";
            return false;
        }
        auto snapshot = m_cache.find(snapshotId);
        if (snapshot == m_cache.end()) {
            bool added = false;
            std::tie(snapshot, added) = m_cache.try_emplace(snapshotId);
            if (!added) {
                qCCritical(databaseLog)
                    << "Unable to append item for" << QString::fromStdString(m_definition.tableName)
                    << ". Can't insert cache item for snapshot" << snapshotId;
                return false;
            }
        }
        record->setCacheGeneration(m_generation.load());
        snapshot->second.insert(Wrapper(record, m_definition.comparer.get()));
        insertId = m_insertQueryId.load();
        return true;
    }

    std::shared_ptr<SqlData> cachedRecord(const I &entity, quint64 snapshotId) const
    {
        std::shared_lock locker(m_lock);
        const auto snapshot = m_cache.find(snapshotId);
        if (snapshot == m_cache.end())
            return {};
        const auto element = snapshot->second.find(Wrapper(&entity, m_definition.comparer.get()));
        return element == snapshot->second.end() ? nullptr : element->record();
    }

    std::vector<std::shared_ptr<SqlData>> cachedRecords(quint64 snapshotId) const
    {
        std::vector<std::shared_ptr<SqlData>> records;
        std::shared_lock locker(m_lock);
        const auto snapshot = m_cache.find(snapshotId);
        if (snapshot != m_cache.end()) {
            records.reserve(snapshot->second.size());
            for (const Wrapper &element : snapshot->second)
                records.push_back(element.record());
        }
        return records;
    }

    void wire(const std::shared_ptr<SqlData> &record)
    {
        record->setNotifier(std::make_unique<DataChangedNotifier<SqlData>>(this, record));
    }

    void revertRecord(const std::shared_ptr<SqlData> &record)
    {
        bool changed = false;
        {
            const auto guard = record->lockValues();
            for (ISqlProperty *property : record->properties())
                changed = property->revert() || changed;
        }
        if (changed)
            record->notifyChanged();
    }

    void saveRecord(const std::shared_ptr<SqlData> &record)
    {
        bool changed = false;
        {
            const auto guard = record->lockValues();
            for (ISqlProperty *property : record->properties())
                changed = property->save() || changed;
        }
        if (changed)
            record->notifyChanged();
    }

    static bool isModified(const SqlData &record)
    {
        const auto guard = record.lockValues();
        for (const ISqlProperty *property : record.properties()) {
            if (property->isModified())
                return true;
        }
        return false;
    }

    bool isCurrent(const SqlData &record) const { return record.cacheGeneration() == m_generation.load(); }

    // The statement id is read before the generation is checked: an id published by a
    // later open comes with a later generation, so a stale record never reaches it.
    void queue(QueryId queryId, const IQueryBinder<SqlData> &binder, const std::shared_ptr<SqlData> &record)
    {
        if (queryId == noQueryId || !isCurrent(*record))
            return;
        SqLiteBindings bindings;
        {
            const auto guard = record->lockValues();
            bindings = binder.bind(*record);
        }
        m_database->execute(queryId, std::move(bindings));
    }

    // A new record's values are bound on the database thread: a snapshot creation makes
    // thousands. A change made before they are bound is also written by its own UPDATE.
    void queueInsert(QueryId queryId, const std::shared_ptr<SqlData> &record)
    {
        if (queryId == noQueryId || !isCurrent(*record))
            return;
        m_database->executeBinding(queryId, record->id(), [record, binder = m_definition.insertBinder] {
            const auto guard = record->lockValues();
            return binder->bind(*record);
        });
    }

    // Called under the write lock by open and close.
    void startGeneration()
    {
        m_generation.fetch_add(1);
        m_insertQueryId.store(noQueryId);
        m_updateQueryId.store(noQueryId);
        m_autoSave.store(false);
        m_cache.clear();
        m_loaded.clear();
    }

    // Waiting for a load on the database thread would never end.
    bool calledOnDatabaseThread(const char *operation) const
    {
        if (QThread::currentThread() != m_databaseThread.load())
            return false;
        qCCritical(databaseLog) << "Unable to" << operation << "a record of"
                                << QString::fromStdString(m_definition.tableName) << "on the database thread";
        return true;
    }

    ISessionDatabase *const m_database;
    const Definition m_definition;
    const std::shared_ptr<IIdentityProvider> m_identityProvider;
    std::atomic<OrvennaCore::ISnapshotChangeListerner *> m_changeListener{nullptr};
    std::unordered_map<quint64, RecordSet> m_cache;
    std::unordered_set<quint64> m_loaded;
    std::atomic<QueryId> m_insertQueryId{noQueryId};
    std::atomic<QueryId> m_updateQueryId{noQueryId};
    std::atomic<bool> m_autoSave{false};
    const std::string m_filter;
    mutable std::shared_mutex m_lock;
    std::atomic<quint64> m_generation{1};
    std::atomic<QThread *> m_databaseThread{nullptr};
    DatabaseObserverRegistration m_registration;
};

} // namespace Database
} // namespace Orvenna
