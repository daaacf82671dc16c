/*
 * Links index columns given in order into the backward chain that the index statement reads.
 */
#include "database/schema/IndexDefinition.h"

namespace Orvenna {
namespace Database {

IndexDefinition::IndexDefinition(const char *index, const char *table,
                                 std::initializer_list<const char *> columns, bool unique)
    : m_index(index), m_table(table), m_unique(unique)
{
    // Reserving up front keeps the elements in place, since later ones store pointers to them.
    m_previousColumns.reserve(columns.size());
    for (const char *column : columns) {
        // A name enters the chain only when a successor arrives: {a, b, c} stores a and b and
        // leaves c as the last column.
        if (m_lastColumn) {
            const IndexColumn *previous = m_previousColumns.empty() ? nullptr : &m_previousColumns.back();
            m_previousColumns.push_back(IndexColumn{m_lastColumn, previous});
        }
        m_lastColumn = column;
    }
}

CreateIndexStatement IndexDefinition::createStatement() const
{
    return CreateIndexStatement{m_index, m_table, m_unique, m_lastColumn,
                                m_previousColumns.empty() ? nullptr : &m_previousColumns.back()};
}

} // namespace Database
} // namespace Orvenna
