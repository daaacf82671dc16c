#pragma once

#include "database/schema/AlterTableStatement.h"
#include "database/schema/ColumnDefinition.h"
#include "database/schema/CreateTableStatement.h"

#include <vector>

namespace Orvenna {
namespace Database {

// One column as a table lists it.
struct ColumnSpec
{
    const char *name = nullptr;
    ColumnType type = ColumnType::None;
    bool savedTwin = false;
    const char *defaultValue = nullptr;
    // Refers to that table's id and is deleted with the referenced row.
    const char *referencedTable = nullptr;
    bool notNull = false;
};

// A table's columns as a linked chain, so that the table or its added columns can be written
// out as schema statements. Move-only: the chain points into the owned columns.
class TableDefinition
{
public:
    // `id` INTEGER NOT NULL PRIMARY KEY first, then the columns.
    TableDefinition(const char *table, const std::vector<ColumnSpec> &columns,
                    const char *tableConstraint = nullptr);
    // Only the given columns, to be added to an existing table.
    static TableDefinition addedColumns(const char *table, const std::vector<ColumnSpec> &columns);

    TableDefinition(TableDefinition &&) = default;
    TableDefinition &operator=(TableDefinition &&) = default;
    TableDefinition(const TableDefinition &) = delete;
    TableDefinition &operator=(const TableDefinition &) = delete;

    const char *table() const { return m_table; }
    CreateTableStatement createStatement() const;
    AlterTableStatement addColumnsStatement() const;

private:
    TableDefinition(const char *table, bool withRowId, const std::vector<ColumnSpec> &columns,
                    const char *tableConstraint);

    const char *m_table;
    const char *m_tableConstraint;
    std::vector<ColumnDefinition> m_columns;
};

} // namespace Database
} // namespace Orvenna
