#include "Migration81.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition eqDynamicsOrder = plainColumn("eqDynamicsOrder", ColumnType::Integer, "0");
constexpr ColumnDefinition eqDynamicsOrderSaved =
    plainColumn("eqDynamicsOrder_saved", ColumnType::Integer, "0", &eqDynamicsOrder);

} // namespace

void Migration81::apply()
{
    alterTable(AlterTableStatement{"Channel", nullptr, &eqDynamicsOrderSaved});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
