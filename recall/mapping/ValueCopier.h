#pragma once

#include "model/copy/IValueCopier.h"

#include <memory>
#include <tuple>
#include <utility>

namespace Orvenna::Core {

// Fills a new record from its entity, first entry to last. Snapshot records are filled only
// for entities of data scope 3; forced (session) records always.
template <typename Entity, typename Data, typename... Entry>
class ValueCopier : public IValueCopier<Entity, Data>
{
public:
    explicit ValueCopier(std::tuple<Entry...> entries) : m_entries(std::move(entries)) {}

    void copy(Entity *entity, const std::shared_ptr<Data> &record, bool force) override
    {
        if (!record || (!force && entity->dataScope() != 3))
            return;
        std::apply([&](const auto &...entry) { (entry.fill(entity, *record), ...); }, m_entries);
    }

private:
    std::tuple<Entry...> m_entries;
};

} // namespace Orvenna::Core
