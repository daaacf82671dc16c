#include "Migration73.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition soloAssignsAuxesToFaders =
    plainColumn("soloAssignsAuxesToFaders", ColumnType::Integer, "0");

} // namespace

void Migration73::apply()
{
    alterTable(AlterTableStatement{"Session", nullptr, &soloAssignsAuxesToFaders});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
