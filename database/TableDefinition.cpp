#include "TableDefinition.h"

namespace Orvenna {
namespace Database {

TableDefinition::TableDefinition(const char* table, const std::vector<ColumnSpec>& columns,
                                 const char* tableConstraint)
    : TableDefinition(table, true, columns, tableConstraint)
{}

TableDefinition TableDefinition::addedColumns(const char* table, const std::vector<ColumnSpec>& columns)
{
    return TableDefinition(table, false, columns, nullptr);
}

TableDefinition::TableDefinition(const char* table, bool withRowId, const std::vector<ColumnSpec>& columns,
                                 const char* tableConstraint)
    : m_table(table), m_tableConstraint(tableConstraint)
{
    m_columns.reserve(columns.size() + 1);
    if (withRowId) {
        ColumnDefinition id;
        id.name = "id";
        id.type = ColumnType::Integer;
        id.primaryKey = true;
        id.notNull = true;
        m_columns.push_back(id);
    }
    for (const ColumnSpec& spec : columns) {
        ColumnDefinition column;
        column.name = spec.name;
        column.previous = m_columns.empty() ? nullptr : &m_columns.back();
        column.type = spec.type;
        column.savedTwin = spec.savedTwin;
        column.defaultValue = spec.defaultValue;
        column.notNull = spec.notNull;
        if (spec.referencedTable) {
            column.referencedTable = spec.referencedTable;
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

AlterTableStatement TableDefinition::addColumnsStatement() const
{
    return AlterTableStatement{m_table, nullptr, m_columns.empty() ? nullptr : &m_columns.back()};
}

} // namespace Database
} // namespace Orvenna
