#pragma once

#include "database/ColumnDefinition.h"

#include <initializer_list>
#include <vector>

namespace Orvenna {
namespace Database {
namespace Migrations {

// Columns in declaration order, linked into the chain that the statement builder reads.
class ColumnList
{
public:
    ColumnList(std::initializer_list<ColumnDefinition> columns);
    ColumnList(const ColumnList &) = delete;
    ColumnList &operator=(const ColumnList &) = delete;

    const ColumnDefinition *last() const;

private:
    std::vector<ColumnDefinition> m_columns;
};

ColumnDefinition idColumn();
ColumnDefinition column(ColumnType type, const char *name, const char *defaultValue = nullptr);
// A column followed by its "_saved" twin.
ColumnDefinition twinColumn(ColumnType type, const char *name, const char *defaultValue = nullptr);

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
