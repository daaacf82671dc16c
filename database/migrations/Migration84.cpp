#include "Migration84.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition faderCrossfade = plainColumn("faderCrossfade", ColumnType::Integer, "0");

} // namespace

void Migration84::apply()
{
    alterTable(AlterTableStatement{"Channel", nullptr, &faderCrossfade});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
