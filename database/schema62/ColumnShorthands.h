#pragma once

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Schema62 {

// Short words for the column lists of the version-62 tables.
constexpr ColumnType Integer = ColumnType::Integer;
constexpr ColumnType Boolean = ColumnType::Boolean;
constexpr ColumnType Text = ColumnType::Text;
constexpr ColumnType Real = ColumnType::Real;
constexpr bool twin = true;

// The snapshot a row belongs to, deleted with it.
inline const ColumnSpec snapshotReference{"snapshotId", Integer, false, nullptr, "Snapshot"};

} // namespace Schema62
} // namespace Database
} // namespace Orvenna
