/*
 * Builds a table's columns in one vector and links each to the one before it, then hands out
 * statements that point at the last. Both public ways of building end in the private constructor
 * and differ in whether an id column comes first. The statements borrow from this object, so it
 * must outlive their use.
 */
#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {

TableDefinition::TableDefinition(const char *table, const std::vector<ColumnSpec> &columns,
                                 const char *tableConstraint)
    : TableDefinition(table, true, columns, tableConstraint)
{}

TableDefinition TableDefinition::addedColumns(const char *table, const std::vector<ColumnSpec> &columns)
{
    return TableDefinition(table, false, columns, nullptr);
}

TableDefinition::TableDefinition(const char *table, bool withRowId, const std::vector<ColumnSpec> &columns,
                                 const char *tableConstraint)
    : m_table(table), m_tableConstraint(tableConstraint)
{
    // One extra place for id. Growing the vector in the loop would move the columns and leave the
    // previous pointers dangling.
    m_columns.reserve(columns.size() + 1);
    if (withRowId) {
        ColumnDefinition id;
        id.name = "id";
        id.type = ColumnType::Integer;
        id.primaryKey = true;
        id.notNull = true;
        m_columns.push_back(id);
    }
    for (const ColumnSpec &declared : columns) {
        ColumnDefinition column;
        column.name = declared.name;
        // Without the id column, the first declared one starts the chain with null.
        column.previous = m_columns.empty() ? nullptr : &m_columns.back();
        column.type = declared.type;
        column.savedTwin = declared.savedTwin;
        column.defaultValue = declared.defaultValue;
        column.notNull = declared.notNull;
        // A reference by table name alone targets that table's id and cascades on delete.
        if (declared.referencedTable) {
            column.referencedTable = declared.referencedTable;
            column.referencedColumns = "id";
            column.cascadeOnDelete = true;
        }
        m_columns.push_back(column);
    }
}

CreateTableStatement TableDefinition::createStatement() const
{
    return CreateTableStatement{m_table, m_columns.empty() ? nullptr : &m_columns.back(), m_tableConstraint};
}

// The chain includes id unless the object came from addedColumns().
AlterTableStatement TableDefinition::addColumnsStatement() const
{
    return AlterTableStatement{m_table, nullptr, m_columns.empty() ? nullptr : &m_columns.back()};
}

} // namespace Database
} // namespace Orvenna
