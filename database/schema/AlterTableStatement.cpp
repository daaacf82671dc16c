/*
 * Turns a table change into separate SQL statements, adding columns first and renaming last.
 */
#include "database/schema/AlterTableStatement.h"

namespace Orvenna {
namespace Database {

std::vector<std::string> AlterTableStatement::toSql() const
{
    std::vector<std::string> statements;
    const std::string prefix = std::string("ALTER TABLE ") + textOf(table);
    if (lastColumn && lastColumn->type != ColumnType::None) {
        for (const ColumnDefinition *column : lastColumn->chain()) {
            // No space is added between name and tail, so typeAndConstraints() must supply it.
            const std::string tail = column->typeAndConstraints(false) + ";";
            statements.push_back(prefix + " ADD COLUMN " + textOf(column->name) + tail);
            // A column gain with a saved twin yields both gain and gain_saved, with the same type
            // and constraints.
            if (column->savedTwin)
                statements.push_back(prefix + " ADD COLUMN " + textOf(column->name) + "_saved" + tail);
        }
    }
    // Must stay last, because the earlier statements use the old table name.
    if (newName)
        statements.push_back(prefix + " RENAME TO " + newName + ";");
    return statements;
}

} // namespace Database
} // namespace Orvenna
