/*
 * Writes a whole table statement in two passes over the same columns: first the definitions, then
 * the foreign keys, followed by the table constraint. SQLite's grammar wants constraints of the
 * table after the last column.
 */
#include "database/schema/CreateTableStatement.h"

namespace Orvenna {
namespace Database {

namespace {

std::string columnText(const ColumnDefinition &column)
{
    std::string text = textOf(column.name);
    const std::string typeAndConstraints = column.typeAndConstraints(true);
    text += typeAndConstraints;
    // The key branch comes first, so a primary key column never gets a twin, even with savedTwin
    // set.
    if (column.primaryKey) {
        text += " PRIMARY KEY ASC";
    } else if (column.savedTwin) {
        // "gain" as Real with a twin becomes "gain REAL, gain_saved REAL".
        text += ", ";
        text += textOf(column.name);
        text += "_saved";
        text += typeAndConstraints;
    }
    return text;
}

} // namespace

std::string CreateTableStatement::toSql() const
{
    std::string sql = "CREATE TABLE ";
    sql += textOf(table);
    sql += " (";
    const auto columns = lastColumn ? lastColumn->chain() : std::vector<const ColumnDefinition *>();
    bool first = true;
    for (const ColumnDefinition *column : columns) {
        if (!first)
            sql += ", ";
        first = false;
        sql += columnText(*column);
    }
    for (const ColumnDefinition *column : columns) {
        // Only the column itself refers to the other table; its twin gets no foreign key.
        if (!column->referencedTable)
            continue;
        sql += ", FOREIGN KEY(";
        sql += textOf(column->name);
        sql += ") REFERENCES ";
        sql += column->referencedTable;
        sql += "(";
        sql += textOf(column->referencedColumns);
        sql += ")";
        if (column->cascadeOnDelete)
            sql += " ON DELETE CASCADE";
    }
    if (tableConstraint) {
        sql += ", ";
        sql += tableConstraint;
    }
    sql += ");";
    return sql;
}

} // namespace Database
} // namespace Orvenna
