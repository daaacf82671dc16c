#pragma once

#include <string>
#include <vector>

namespace Orvenna {
namespace Database {

enum class ColumnType : int
{
    None = 0,
    Integer = 1,
    Boolean = 2,
    Text = 3,
    Real = 4,
};

// One column of a schema statement. Columns form a chain from the last back to the first
// through `previous`. Texts are the caller's literals and are written verbatim.
struct ColumnDefinition
{
    const char *name = nullptr;
    const ColumnDefinition *previous = nullptr;
    ColumnType type = ColumnType::None;
    bool primaryKey = false;
    // The column has a "<name>_saved" twin of the same type, default and NOT NULL setting.
    bool savedTwin = false;
    bool notNull = false;
    const char *defaultValue = nullptr;
    const char *referencedTable = nullptr;
    const char *referencedColumns = nullptr;
    bool cascadeOnDelete = false;

    // The chain ending at this column, first declared column first.
    std::vector<const ColumnDefinition *> chain() const;

    // " INTEGER", " BOOLEAN", " TEXT", " REAL", or nothing for any other type.
    static const char *typeWord(ColumnType type);
    static bool hasTypeWord(ColumnType type);

    // Type word, then " DEFAULT <value>" and " NOT NULL"; CREATE TABLE writes these two only
    // for a column with a type word, ADD COLUMN always.
    std::string typeAndConstraints(bool onlyWithTypeWord) const;
};

// Null texts read as empty.
inline const char *textOf(const char *text)
{
    return text ? text : "";
}

} // namespace Database
} // namespace Orvenna
