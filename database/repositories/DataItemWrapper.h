#pragma once

#include "database/repositories/IObjectComparer.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Orvenna {
namespace Database {

// An element of a snapshot's record set, or a lookup key made from a live entity.
// Records are equal by id; a record equals a lookup key when its keys match the entity's.
template <typename SqlData, typename Entity> class DataItemWrapper
{
public:
    using Comparer = IObjectComparer<SqlData, Entity>;

    DataItemWrapper(std::shared_ptr<SqlData> record, const Comparer *comparer)
        : m_record(std::move(record)), m_hash(comparer->hashData(*m_record)), m_comparer(comparer)
    {}
    DataItemWrapper(const Entity *entity, const Comparer *comparer)
        : m_entity(entity), m_hash(comparer->hashEntity(*entity)), m_comparer(comparer)
    {}

    const std::shared_ptr<SqlData> &record() const { return m_record; }
    std::size_t hash() const { return m_hash; }

    bool operator==(const DataItemWrapper &other) const
    {
        if (m_record && other.m_record)
            return m_comparer->equals(*m_record, *other.m_record);
        if (m_record)
            return m_comparer->matches(m_record.get(), other.m_entity);
        if (other.m_record)
            return m_comparer->matches(other.m_record.get(), m_entity);
        return false;
    }

private:
    std::shared_ptr<SqlData> m_record;
    const Entity *m_entity = nullptr;
    std::size_t m_hash;
    const Comparer *m_comparer;
};

} // namespace Database
} // namespace Orvenna

template <typename SqlData, typename Entity>
struct std::hash<Orvenna::Database::DataItemWrapper<SqlData, Entity>>
{
    std::size_t operator()(const Orvenna::Database::DataItemWrapper<SqlData, Entity> &wrapper) const
    {
        return wrapper.hash();
    }
};
