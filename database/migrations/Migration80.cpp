#include "Migration80.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr bool notNull = true;
constexpr ColumnDefinition meterAttack =
    plainColumn("meterAttack", ColumnType::Real, "0.01", nullptr, notNull);
constexpr ColumnDefinition meterRelease =
    plainColumn("meterRelease", ColumnType::Real, "0.6", &meterAttack, notNull);
constexpr ColumnDefinition meterPeakHold =
    plainColumn("meterPeakHold", ColumnType::Real, "2.0", &meterRelease, notNull);
constexpr ColumnDefinition meterOversTimeout =
    plainColumn("meterOversTimeout", ColumnType::Real, "0.0", &meterPeakHold, notNull);

} // namespace

void Migration80::apply()
{
    alterTable(AlterTableStatement{"Session", nullptr, &meterOversTimeout});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
