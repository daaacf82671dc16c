/*
 * Turns linked columns into the text pieces of a schema statement. The chain is walked from the
 * last column backwards and then reversed, and the text after a column's name comes from its type
 * and constraint fields.
 */
#include "database/schema/ColumnDefinition.h"

#include <algorithm>

namespace Orvenna {
namespace Database {

std::vector<const ColumnDefinition *> ColumnDefinition::chain() const
{
    std::vector<const ColumnDefinition *> columns;
    for (const ColumnDefinition *column = this; column; column = column->previous)
        columns.push_back(column);
    std::reverse(columns.begin(), columns.end());
    return columns;
}

const char *ColumnDefinition::typeWord(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer:
        return " INTEGER";
    case ColumnType::Boolean:
        return " BOOLEAN";
    case ColumnType::Text:
        return " TEXT";
    case ColumnType::Real:
        return " REAL";
    case ColumnType::None:
        break;
    }
    return "";
}

bool ColumnDefinition::hasTypeWord(ColumnType type)
{
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 4;
}

std::string ColumnDefinition::typeAndConstraints(bool onlyWithTypeWord) const
{
    // Each piece brings its own leading space, so the result goes straight after a name: Integer
    // with default "0" and notNull gives " INTEGER DEFAULT 0 NOT NULL".
    std::string text = typeWord(type);
    if (onlyWithTypeWord && !hasTypeWord(type))
        return text;
    if (defaultValue) {
        text += " DEFAULT ";
        text += defaultValue;
    }
    if (notNull)
        text += " NOT NULL";
    return text;
}

} // namespace Database
} // namespace Orvenna
