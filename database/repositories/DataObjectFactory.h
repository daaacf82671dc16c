/*
 * Builds a record from the identifying columns of a row; its value columns are left to a data
 * mapper. The column names are fixed at construction, and create() only reads them.
 */
#pragma once

#include "database/repositories/ColumnBindings.h"
#include "database/repositories/IDataObjectFactory.h"

#include <memory>
#include <tuple>

namespace Orvenna {
namespace Database {

// Reads id, snapshotId and the constructor's key columns and makes the record.
template <typename SqlData, typename... Keys> class DataObjectFactory : public IDataObjectFactory<SqlData>
{
public:
    explicit DataObjectFactory(ConstructorArgument<Keys>... keys) : m_keys(std::move(keys)...) {}

    std::shared_ptr<SqlData> create(const SqLiteRow &row) const override
    {
        return std::apply(
            [&row](const ConstructorArgument<Keys> &...keys) {
                // SqlData's constructor must take id, snapshotId and then the keys in the order of
                // Keys. The reads themselves may happen in any order, since each finds its column
                // by name.
                return std::make_shared<SqlData>(SqlValue<quint64>::read(row, "id"),
                                                 SqlValue<quint64>::read(row, "snapshotId"),
                                                 keys.read(row)...);
            },
            m_keys);
    }

private:
    std::tuple<ConstructorArgument<Keys>...> m_keys;
};

} // namespace Database
} // namespace Orvenna
