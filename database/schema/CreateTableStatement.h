#pragma once

#include "database/schema/ColumnDefinition.h"

#include <string>

namespace Orvenna {
namespace Database {

// CREATE TABLE over a column chain, with the columns' foreign keys and an optional
// table constraint (written verbatim after them).
struct CreateTableStatement
{
    const char *table = nullptr;
    const ColumnDefinition *lastColumn = nullptr;
    const char *tableConstraint = nullptr;

    std::string toSql() const;
};

} // namespace Database
} // namespace Orvenna
