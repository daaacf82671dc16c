#pragma once

// An entity repository in memory that keeps the contract of the stored ones: records by entity
// and snapshot handed out shared and kept by the cache, find without keepValues reverting to the
// saved values, create filling through the copier (forced exactly for snapshot 0).

#include "model/repositories/IRepository.h"

#include <QtGlobal>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace RecallTesting {

template <typename Entity, typename Data, typename Record>
class InMemoryRepository : public OrvennaCore::IRepository<Entity, Data>
{
public:
    std::shared_ptr<Data> find(Entity *entity, quint64 snapshotId, bool keepValues) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lookups.push_back(snapshotId);
        const auto it = m_records.find({entity, snapshotId});
        if (it == m_records.end())
            return {};
        if (!keepValues)
            it->second->revert();
        return it->second;
    }

    std::shared_ptr<Data> create(Entity *entity, quint64 snapshotId,
                                 Orvenna::Core::IValueCopier<Entity, Data> &copier) override
    {
        if (refuseCreate)
            return {};
        auto record = std::make_shared<Record>();
        copier.copy(entity, record, snapshotId == 0);
        record->markSaved();
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_creates;
        m_records[{entity, snapshotId}] = record;
        return record;
    }

    std::shared_ptr<Data> sessionData(Entity *entity,
                                      Orvenna::Core::IValueCopier<Entity, Data> &copier) override
    {
        if (auto record = find(entity, 0, true))
            return record;
        return create(entity, 0, copier);
    }

    std::shared_ptr<Data> makeData(quint64, quint64, Entity *) override { return std::make_shared<Record>(); }

    std::future<void> load(quint64) override { return ready(); }
    std::future<void> preload() override { return ready(); }
    void snapshotSaved(quint64) override {}
    void snapshotDeleted(quint64) override {}
    void setAutoSave(bool) override {}
    void setSession(OrvennaCore::ISnapshotChangeListerner *) override {}

    // A stored record, as if read from the file.
    std::shared_ptr<Record> store(Entity *entity, quint64 snapshotId, const typename Record::Values &values)
    {
        auto record = std::make_shared<Record>(values);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records[{entity, snapshotId}] = record;
        return record;
    }
    std::shared_ptr<Record> record(Entity *entity, quint64 snapshotId) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_records.find({entity, snapshotId});
        return it == m_records.end() ? nullptr : it->second;
    }
    // Drops the record from the cache: every weak reference to it dies.
    void drop(Entity *entity, quint64 snapshotId)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.erase({entity, snapshotId});
    }
    std::vector<quint64> lookups() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lookups;
    }
    int creates() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_creates;
    }

    bool refuseCreate = false;

private:
    static std::future<void> ready()
    {
        std::promise<void> promise;
        promise.set_value();
        return promise.get_future();
    }

    mutable std::mutex m_mutex;
    std::map<std::pair<Entity *, quint64>, std::shared_ptr<Record>> m_records;
    std::vector<quint64> m_lookups;
    int m_creates = 0;
};

// Live and saved values of a stand-in record, with every access logged by field name. The
// repository reverts records outside any binding's lock, so the values keep a lock of their own.
template <typename Values> class StoredValues
{
public:
    StoredValues() = default;
    explicit StoredValues(const Values &values) : m_live(values), m_saved(values) {}

    void revert()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_live = m_saved;
    }
    void markSaved()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_saved = m_live;
    }
    Values values() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_live;
    }
    // Field names of the getter and setter calls, in call order.
    std::vector<const char *> accesses() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_accesses;
    }
    std::vector<const char *> writes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }
    void clearLog()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accesses.clear();
        m_writes.clear();
    }

protected:
    template <typename T> T read(const char *field, T Values::*member) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accesses.push_back(field);
        return m_live.*member;
    }
    template <typename T, typename V> void write(const char *field, T Values::*member, const V &value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accesses.push_back(field);
        m_writes.push_back(field);
        m_live.*member = value;
    }

private:
    mutable std::mutex m_mutex;
    Values m_live;
    Values m_saved;
    mutable std::vector<const char *> m_accesses;
    std::vector<const char *> m_writes;
};

} // namespace RecallTesting
