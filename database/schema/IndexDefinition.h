#pragma once

#include "database/schema/CreateIndexStatement.h"
#include "database/schema/IndexColumn.h"

#include <initializer_list>
#include <vector>

namespace Orvenna {
namespace Database {

// An index over columns given in order, as a linked chain. Move-only: the chain points into
// the owned columns.
class IndexDefinition
{
public:
    IndexDefinition(const char *index, const char *table, std::initializer_list<const char *> columns,
                    bool unique = false);

    IndexDefinition(IndexDefinition &&) = default;
    IndexDefinition &operator=(IndexDefinition &&) = default;
    IndexDefinition(const IndexDefinition &) = delete;
    IndexDefinition &operator=(const IndexDefinition &) = delete;

    CreateIndexStatement createStatement() const;

private:
    const char *m_index;
    const char *m_table;
    bool m_unique;
    const char *m_lastColumn = nullptr;
    std::vector<IndexColumn> m_previousColumns;
};

} // namespace Database
} // namespace Orvenna
