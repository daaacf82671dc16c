#include "Migration76.h"

#include "PlainColumn.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr ColumnDefinition switchedToMic = plainColumn("socketSwitchedToMic", ColumnType::Boolean, "0");
constexpr ColumnDefinition switchedToMicSaved =
    plainColumn("socketSwitchedToMic_saved", ColumnType::Boolean, "0", &switchedToMic);

constexpr ColumnDefinition socketInfoType = plainColumn("socketInfoType", ColumnType::Integer, "0");

} // namespace

void Migration76::apply()
{
    alterTable(AlterTableStatement{"SenderSocket", nullptr, &switchedToMicSaved});
    alterTable(AlterTableStatement{"SocketInfo", nullptr, &socketInfoType});
    executeStep({"UPDATE SocketInfo SET socketInfoType = 1 WHERE socketType IN (2, 5, 7, 8, 10, 12);", {}});
    executeStep(
        {"UPDATE SocketInfo SET socketInfoType = 2 WHERE socketType NOT IN (0, 1, 2, 5, 7, 8, 10, 12);", {}});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
