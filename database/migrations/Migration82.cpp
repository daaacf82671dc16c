#include "Migration82.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition masterFaderChannelNumber =
    plainColumn("masterFaderChannelNumber", ColumnType::Integer, "17");
constexpr ColumnDefinition masterFaderChannelType =
    plainColumn("masterFaderChannelType", ColumnType::Integer, "3", &masterFaderChannelNumber);

} // namespace

void Migration82::apply()
{
    alterTable(AlterTableStatement{"Session", nullptr, &masterFaderChannelType});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
