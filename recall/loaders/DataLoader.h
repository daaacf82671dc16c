#pragma once

#include "recall/loaders/IDataLoader.h"
#include "recall/loaders/UnchangedRecords.h"
#include "recall/mapping/DataValueCopier.h"
#include "recall/mapping/EntityDefaults.h"
#include "recall/mapping/EntityToDataStorageMappingFactory.h"
#include "recall/mapping/IDataValueCopier.h"
#include "recall/mapping/IEntityToDataStorageMappingFactory.h"
#include "recall/mapping/ValueCopier.h"
#include "recall/snapshots/ISnapshotLoadObserver.h"

#include "model/repositories/IRepository.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvenna::Core {

// The three objects a loader builds from its field table.
template <typename Entity, typename Data> struct DataLoaderParts
{
    std::unique_ptr<IValueCopier<Entity, Data>> valueCopier;
    std::unique_ptr<IDataValueCopier<Entity, Data>> dataValueCopier;
    std::unique_ptr<IEntityToDataStorageMappingFactory<Entity, Data>> mappingFactory;
};

template <typename Entity, typename Data, typename ScopeManager, typename Predicate, typename... Entry>
DataLoaderParts<Entity, Data> makeDataLoaderParts(std::shared_ptr<ScopeManager> scopeManager,
                                                  std::shared_ptr<ICrossfadeManager> crossfadeManager,
                                                  Predicate predicate, const std::tuple<Entry...> &table)
{
    return {std::make_unique<ValueCopier<Entity, Data, Entry...>>(table),
            std::make_unique<DataValueCopier<Entity, Data, ScopeManager, Predicate, Entry...>>(
                std::move(scopeManager), std::move(crossfadeManager), predicate, table),
            std::make_unique<EntityToDataStorageMappingFactory<Entity, Data, Entry...>>(table)};
}

// Binds every entity of one type to its session record and to its records of the loaded
// and the multi-edited snapshots, and recalls snapshots into the entities by scope.
// Repository look-ups and entity setters never run with a binding's lock held.
template <typename Entity, typename Data>
class DataLoader : public IDataLoader<Entity>, public ISnapshotLoadObserver
{
public:
    using Repository = OrvennaCore::IRepository<Entity, Data>;

    DataLoader(std::shared_ptr<Repository> repository, DataLoaderParts<Entity, Data> parts)
        : m_repository(std::move(repository)), m_valueCopier(std::move(parts.valueCopier)),
          m_dataValueCopier(std::move(parts.dataValueCopier)),
          m_mappingFactory(std::move(parts.mappingFactory))
    {}

    void load(Entity *entity, const DataLoadContext &context) override
    {
        const int scope = entity->dataScope();
        if (scope == 0)
            return;
        Binding &entry = binding(entity);
        IEntityToDataStorageMapping<Data> *mapping = entry.mapping.get();
        const bool firstLoad = !mapping->hasCurrentTarget();
        if (scope == 3 && !firstLoad) {
            if (const std::shared_ptr<Data> unchanged = unchangedRecord(entry, context.snapshotId)) {
                mapping->clearExtraTargets();
                mapping->addExtraTarget(unchanged);
                // A change that came before the record was attached missed it: recalled as
                // any other, it gives way to the record.
                if (unchangedRecord(entry, context.snapshotId) == unchanged) {
                    m_dataValueCopier->askScope(entity, context.snapshotId);
                    entityLoaded(entity, false, context);
                    return;
                }
            }
        }
        std::shared_ptr<Data> record;
        if (scope == 2 || scope == 3) {
            record = m_repository->find(entity, context.snapshotId, context.keepValues || firstLoad);
            // A record made here holds the entity's own values: there is nothing to recall.
            const bool recallRecord = record != nullptr;
            if (!record) {
                if (context.applyDefaults)
                    EntityDefaults<Entity>::apply(*entity);
                record = m_repository->create(entity, context.snapshotId, *m_valueCopier);
            }
            mapping->clearExtraTargets();
            if (!firstLoad) {
                mapping->addExtraTarget(record);
                if (scope == 3 && recallRecord)
                    recall(entity, entry, record, context);
            }
        }
        if (firstLoad) {
            // The entity takes the session values while no snapshot record is attached, so
            // the snapshot keeps what it stored.
            const std::shared_ptr<Data> session = m_repository->sessionData(entity, *m_valueCopier);
            if (session)
                m_dataValueCopier->copyAll(mapping->guard(*session), entity);
            mapping->setCurrentTarget(session);
            if (scope == 2 || scope == 3)
                mapping->addExtraTarget(record);
        }
        entityLoaded(entity, firstLoad, context);
    }

    // A failed read is carried by the dropped future; the load reads the snapshot again.
    void prefetch(quint64 snapshotId) override { m_repository->load(snapshotId); }
    // A creation loads the entities in the order of a snapshot load.
    void snapshotCreated(quint64 snapshotId) override
    {
        m_repository->snapshotCreated(snapshotId);
        std::lock_guard locker(m_mutex);
        m_next = 0;
    }

    void beginMultiEdit() override
    {
        for (const auto &[entity, mapping] : multiEditBindings())
            mapping->multiEditStarted();
    }

    void addToMultiEdit(quint64 snapshotId) override
    {
        for (const auto &[entity, mapping] : multiEditBindings()) {
            if (const auto record = findOrCreate(entity, snapshotId, false))
                mapping->addExtraTarget(record);
        }
    }

    void removeFromMultiEdit(quint64 snapshotId) override
    {
        for (const auto &[entity, mapping] : multiEditBindings()) {
            if (const auto record = findOrCreate(entity, snapshotId, false))
                mapping->removeExtraTarget(record);
        }
    }

    void endMultiEdit(quint64 currentSnapshotId, bool saved) override
    {
        for (const auto &[entity, mapping] : multiEditBindings()) {
            const auto record = findOrCreate(entity, currentSnapshotId, true);
            mapping->clearExtraTargets();
            mapping->addExtraTarget(record);
            mapping->multiEditEnded();
            if (saved)
                continue;
            if (const auto session = mapping->currentTarget().lock())
                m_dataValueCopier->copyScoped(mapping->guard(*session), entity, currentSnapshotId);
        }
    }

    void entityLoaded(Entity *, bool, const DataLoadContext &) override {}

    void snapshotLoadStarting() override
    {
        std::lock_guard locker(m_mutex);
        m_mappingFactory->clearAllExtraTargets();
        m_next = 0;
    }

private:
    struct Binding
    {
        std::unique_ptr<IEntityToDataStorageMapping<Data>> mapping;
        UnchangedRecords<Entity, Data> unchanged;
    };

    // A destroyed entity loses its binding first, so no step reaches a dead entity.
    Binding &binding(Entity *entity)
    {
        std::lock_guard locker(m_mutex);
        if (m_next < m_order.size() && m_order[m_next].first == entity)
            return *m_order[m_next++].second;
        Binding &binding = m_bindings[entity];
        if (!binding.mapping) {
            binding.mapping = m_mappingFactory->create(entity);
            QObject::connect(
                entity, &QObject::destroyed, &m_unbinder,
                [this, entity] {
                    std::lock_guard unbindLocker(m_mutex);
                    m_bindings.erase(entity);
                    m_order.clear();
                    m_next = 0;
                },
                Qt::DirectConnection);
        }
        if (m_next < m_order.size()) {
            m_order[m_next++] = {entity, &binding};
        } else if (m_order.size() < m_bindings.size()) {
            m_order.emplace_back(entity, &binding);
            m_next = m_order.size();
        }
        return binding;
    }

    // The entity's record of the snapshot when a recall of it would change nothing.
    std::shared_ptr<Data> unchangedRecord(const Binding &binding, quint64 snapshotId)
    {
        std::lock_guard locker(m_mutex);
        return binding.unchanged.find(snapshotId, *m_repository);
    }

    // Recalls the record and notes whether the entity is left as the record has it: the record
    // was reverted to its saved values (or had no edits), the recall wrote nothing into it, and
    // the session record, which follows the entity, stores the same.
    void recall(Entity *entity, Binding &binding, const std::shared_ptr<Data> &record,
                const DataLoadContext &context)
    {
        IEntityToDataStorageMapping<Data> &mapping = *binding.mapping;
        const std::optional<quint64> before = m_repository->changeCount(*record);
        m_dataValueCopier->copyScoped(mapping.guard(*record), entity, context.snapshotId);
        const std::shared_ptr<Data> session = mapping.currentTarget().lock();
        const std::optional<quint64> after = m_repository->changeCount(*record);
        const std::optional<quint64> sessionCount =
            session ? m_repository->changeCount(*session) : std::nullopt;
        const bool unchanged = !context.keepValues && before && after == before && sessionCount &&
                               m_dataValueCopier->storesSame(mapping.guard(*record), *session);
        std::lock_guard locker(m_mutex);
        if (unchanged)
            binding.unchanged.remember(context.snapshotId, record, *before, session, *sessionCount);
        else
            binding.unchanged.forget(context.snapshotId);
    }

    std::shared_ptr<Data> findOrCreate(Entity *entity, quint64 snapshotId, bool keepValues)
    {
        if (auto record = m_repository->find(entity, snapshotId, keepValues))
            return record;
        return m_repository->create(entity, snapshotId, *m_valueCopier);
    }

    // The bindings a multi-edit step walks, taken under the loader's lock; bindings are never
    // removed, so the step itself runs without it.
    std::vector<std::pair<Entity *, IEntityToDataStorageMapping<Data> *>> multiEditBindings()
    {
        std::lock_guard locker(m_mutex);
        std::vector<std::pair<Entity *, IEntityToDataStorageMapping<Data> *>> bindings;
        bindings.reserve(m_bindings.size());
        for (const auto &entry : m_bindings) {
            const int scope = entry.first->dataScope();
            if (scope == 2 || scope == 3)
                bindings.emplace_back(entry.first, entry.second.mapping.get());
        }
        return bindings;
    }

    std::mutex m_mutex;
    std::shared_ptr<Repository> m_repository;
    std::unique_ptr<IValueCopier<Entity, Data>> m_valueCopier;
    std::unique_ptr<IDataValueCopier<Entity, Data>> m_dataValueCopier;
    std::unique_ptr<IEntityToDataStorageMappingFactory<Entity, Data>> m_mappingFactory;
    std::unordered_map<Entity *, Binding> m_bindings;
    // The bindings in the order the loads since the last start of a snapshot load or creation
    // reached them: the next one reaches them in that order again and finds each without a look-up.
    std::vector<std::pair<Entity *, Binding *>> m_order;
    std::size_t m_next = 0;
    // Context of the destruction connections: they end with the loader.
    QObject m_unbinder;
};

} // namespace Orvenna::Core
