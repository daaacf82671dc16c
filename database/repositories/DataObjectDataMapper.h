/*
 * Fills a record from a row by running a tuple of column mappings over it, in tuple order, each
 * mapping loading its own member.
 */
#pragma once

#include "database/repositories/IDataObjectDataMapper.h"

#include <mutex>
#include <tuple>

namespace Orvenna {
namespace Database {

template <typename SqlData, typename... Mappings>
class DataObjectDataMapper : public IDataObjectDataMapper<SqlData>
{
public:
    explicit DataObjectDataMapper(std::tuple<Mappings...> mappings) : m_mappings(std::move(mappings)) {}

    void map(const SqLiteRow &row, SqlData &record) const override
    {
        // Held until every mapping has run, so code taking the same lock cannot see a half-loaded
        // record.
        const auto guard = record.lockValues();
        std::apply([&](const Mappings &...mappings) { (mappings.map(row, record), ...); }, m_mappings);
    }

private:
    std::tuple<Mappings...> m_mappings;
};

} // namespace Database
} // namespace Orvenna
