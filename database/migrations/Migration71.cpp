#include "Migration71.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition gangRowId{
    "id", nullptr, ColumnType::Integer, true, false, true, nullptr, nullptr, nullptr, false};
constexpr ColumnDefinition gangType = plainColumn("gangType", ColumnType::Integer, nullptr, &gangRowId);
constexpr ColumnDefinition gangColor = plainColumn("color", ColumnType::Text, nullptr, &gangType);

constexpr ColumnDefinition equaliserGangId = plainColumn("gangId", ColumnType::Integer, "0");
constexpr ColumnDefinition equaliserGangIdSaved =
    plainColumn("gangId_saved", ColumnType::Integer, "0", &equaliserGangId);

} // namespace

void Migration71::apply()
{
    createTable(CreateTableStatement{"Gang", &gangColor, nullptr});
    alterTable(AlterTableStatement{"GraphicEqualiser", nullptr, &equaliserGangIdSaved});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
