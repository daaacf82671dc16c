#include "Migration74.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition soloOnChannelBusSetupSelect =
    plainColumn("soloOnChannelBusSetupSelect", ColumnType::Integer, "0");

} // namespace

void Migration74::apply()
{
    alterTable(AlterTableStatement{"Session", nullptr, &soloOnChannelBusSetupSelect});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
