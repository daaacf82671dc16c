/*
 * Writes a drop statement from its kind and name; a null name leaves only the keywords.
 */
#include "database/schema/DropStatement.h"

#include "database/schema/ColumnDefinition.h"

namespace Orvenna {
namespace Database {

std::string DropStatement::toSql() const
{
    std::string sql = kind == 0 ? "DROP TABLE " : "DROP INDEX ";
    sql += textOf(name);
    return sql;
}

} // namespace Database
} // namespace Orvenna
