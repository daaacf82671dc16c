/*
 * Copies a stored record into a live entity by running a tuple of field entries, either filtered
 * by recall scope or in full. Both paths build a RecallContext that tells the entries what is in
 * scope, then walk the tuple backwards in one fold. Comparison walks the same tuple forwards and
 * touches no entity.
 */
#pragma once

#include "recall/mapping/IDataValueCopier.h"
#include "recall/snapshots/RecallContext.h"

#include "assembly/session/ICrossfadeManager.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Orvenna::Core {

namespace Detail {

// Whether a predicate may change the entity it is asked about: it then takes it by a pointer
// to non-const.
template <typename Predicate> struct ChangesEntity : std::false_type
{
};

// Matches only a non-const member function of this exact shape; any other predicate falls to the
// primary template and counts as one that leaves the entity alone.
template <typename ScopeManager, typename Asked>
struct ChangesEntity<bool (ScopeManager::*)(Asked *, quint64)> : std::negation<std::is_const<Asked>>
{
};

} // namespace Detail

// Runs the entries' recall steps from the last entry to the first; an entry whose step answers
// false ends the recall there.
template <typename Entity, typename Data, typename ScopeManager, typename Predicate, typename... Entry>
class DataValueCopier : public IDataValueCopier<Entity, Data>
{
public:
    DataValueCopier(std::shared_ptr<ScopeManager> scopeManager,
                    std::shared_ptr<ICrossfadeManager> crossfadeManager, Predicate predicate,
                    std::tuple<Entry...> entries)
        : m_scopeManager(std::move(scopeManager)), m_crossfadeManager(std::move(crossfadeManager)),
          m_predicate(predicate), m_entries(std::move(entries))
    {}

    void copyScoped(const GuardedRecord<Data> &record, Entity *entity, quint64 snapshotId) override
    {
        RecallContext<ScopeManager> context{m_scopeManager.get(), m_crossfadeManager.get(), snapshotId, false,
                                            false};
        // Asked before the entries run, because entries without a predicate of their own rely on
        // this flag. Whatever the predicate changes in the entity is therefore in place before the
        // first field is recalled.
        context.topLevelInScope = std::invoke(m_predicate, *m_scopeManager, entity, snapshotId);
        recall(record, entity, context, std::index_sequence_for<Entry...>());
    }

    void copyAll(const GuardedRecord<Data> &record, Entity *entity) override
    {
        const RecallContext<ScopeManager> context{m_scopeManager.get(), m_crossfadeManager.get(), 0, true,
                                                  true};
        recall(record, entity, context, std::index_sequence_for<Entry...>());
    }

    bool storesSame(const GuardedRecord<Data> &record, const Data &other) override
    {
        // One access spans the whole comparison, and the fold stops at the first field that
        // differs.
        return record.access([&](Data &data) {
            return std::apply([&](const auto &...entry) { return (entry.storesSame(data, other) && ...); },
                              m_entries);
        });
    }

    void askScope(Entity *entity, quint64 snapshotId) override
    {
        // For a predicate taking a pointer to const this compiles to nothing. Otherwise the answer
        // is dropped, since only the change to the entity is wanted.
        if constexpr (Detail::ChangesEntity<Predicate>::value)
            std::invoke(m_predicate, *m_scopeManager, entity, snapshotId);
    }

private:
    template <std::size_t... Index>
    void recall(const GuardedRecord<Data> &record, Entity *entity, const RecallContext<ScopeManager> &context,
                std::index_sequence<Index...>)
    {
        // With three entries last is 2, so indexes 0, 1, 2 pick entries 2, 1, 0. Table order is
        // therefore behaviour: an entry meant to stop the others must come after them.
        constexpr std::size_t last = sizeof...(Entry) - 1;
        (recallEntry(std::get<last - Index>(m_entries), record, entity, context) && ...);
    }

    template <typename Step>
    static bool recallEntry(const Step &step, const GuardedRecord<Data> &record, Entity *entity,
                            const RecallContext<ScopeManager> &context)
    {
        // A void result cannot be an operand of the && fold, so such a step is made to answer true
        // and the recall goes on.
        if constexpr (std::is_same_v<decltype(step.recall(record, entity, context)), bool>) {
            return step.recall(record, entity, context);
        } else {
            step.recall(record, entity, context);
            return true;
        }
    }

    std::shared_ptr<ScopeManager> m_scopeManager;
    std::shared_ptr<ICrossfadeManager> m_crossfadeManager;
    Predicate m_predicate;
    std::tuple<Entry...> m_entries;
};

} // namespace Orvenna::Core
