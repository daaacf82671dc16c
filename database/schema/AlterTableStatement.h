#pragma once

#include "database/schema/ColumnDefinition.h"

#include <string>
#include <vector>

namespace Orvenna {
namespace Database {

// ADD COLUMN statements for a column chain (none when the last column has type None),
// then an optional RENAME TO.
struct AlterTableStatement
{
    const char *table = nullptr;
    const char *newName = nullptr;
    const ColumnDefinition *lastColumn = nullptr;

    std::vector<std::string> toSql() const;
};

} // namespace Database
} // namespace Orvenna
