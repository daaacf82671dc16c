#include "Migration72.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition controlMode = plainColumn("controlGroupControlMode", ColumnType::Integer, "0");
constexpr ColumnDefinition controlModeSaved =
    plainColumn("controlGroupControlMode_saved", ColumnType::Integer, "0", &controlMode);

} // namespace

void Migration72::apply()
{
    alterTable(AlterTableStatement{"Channel", nullptr, &controlModeSaved});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
