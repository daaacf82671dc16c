#include "Migration83.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition socketControlMode = plainColumn("socketControlMode", ColumnType::Integer, "0");

} // namespace

void Migration83::apply()
{
    alterTable(AlterTableStatement{"SocketInfo", nullptr, &socketControlMode});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
