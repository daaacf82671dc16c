#pragma once

#include "database/ColumnDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

// A column without key, twin or reference, declared after `previous` of the same statement.
constexpr ColumnDefinition plainColumn(const char* name, ColumnType type, const char* defaultValue,
                                       const ColumnDefinition* previous = nullptr, bool notNull = false)
{
    return ColumnDefinition{name,    previous,     type,    false,   false,
                            notNull, defaultValue, nullptr, nullptr, false};
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
