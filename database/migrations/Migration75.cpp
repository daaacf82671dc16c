#include "Migration75.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition gangId = plainColumn("gangId", ColumnType::Integer, "0");
constexpr ColumnDefinition gangIdSaved = plainColumn("gangId_saved", ColumnType::Integer, "0", &gangId);

} // namespace

void Migration75::apply()
{
    alterTable(AlterTableStatement{"Channel", nullptr, &gangIdSaved});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
