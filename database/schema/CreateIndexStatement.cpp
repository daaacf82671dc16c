/*
 * Writes an index statement from a backward chain of earlier columns and a separate last one.
 */
#include "database/schema/CreateIndexStatement.h"

#include "database/schema/ColumnDefinition.h"

#include <algorithm>
#include <vector>

namespace Orvenna {
namespace Database {

std::string CreateIndexStatement::toSql() const
{
    std::string sql = unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    sql += textOf(index);
    sql += " ON ";
    sql += textOf(table);
    sql += "(";
    std::vector<const char *> earlier;
    for (const IndexColumn *column = previousColumns; column; column = column->previous)
        earlier.push_back(column->name);
    std::reverse(earlier.begin(), earlier.end());
    for (const char *name : earlier) {
        sql += textOf(name);
        sql += ", ";
    }
    // The last name closes the list, so only the earlier ones bring a comma: a and b before c give
    // "(a, b, c);".
    sql += textOf(lastColumn);
    sql += ");";
    return sql;
}

} // namespace Database
} // namespace Orvenna
