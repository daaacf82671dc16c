#include "ColumnList.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

ColumnList::ColumnList(std::initializer_list<ColumnDefinition> columns) : m_columns(columns)
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        m_columns[i].previous = i == 0 ? nullptr : &m_columns[i - 1];
}

const ColumnDefinition *ColumnList::last() const
{
    return m_columns.empty() ? nullptr : &m_columns.back();
}

ColumnDefinition idColumn()
{
    ColumnDefinition id = column(ColumnType::Integer, "id");
    id.primaryKey = true;
    id.notNull = true;
    return id;
}

ColumnDefinition column(ColumnType type, const char *name, const char *defaultValue)
{
    ColumnDefinition definition;
    definition.name = name;
    definition.type = type;
    definition.defaultValue = defaultValue;
    return definition;
}

ColumnDefinition twinColumn(ColumnType type, const char *name, const char *defaultValue)
{
    ColumnDefinition definition = column(type, name, defaultValue);
    definition.savedTwin = true;
    return definition;
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
