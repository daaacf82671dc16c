/*
 * Adds a switch with its saved counterpart to SenderSocket, then adds socketInfoType to SocketInfo
 * and fills it from socketType.
 */
#include "database/migrations/steps/Migration76.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration76::apply()
{
    alterTable(TableDefinition::addedColumns("SenderSocket",
                                             {{"socketSwitchedToMic", ColumnType::Boolean, false, "0"},
                                              {"socketSwitchedToMic_saved", ColumnType::Boolean, false, "0"}})
                   .addColumnsStatement());
    alterTable(
        TableDefinition::addedColumns("SocketInfo", {{"socketInfoType", ColumnType::Integer, false, "0"}})
            .addColumnsStatement());
    // The column must exist before these updates. Socket types 0 and 1 match neither statement and
    // keep the default 0, while 5 becomes 1 and 3 becomes 2.
    executeStep({"UPDATE SocketInfo SET socketInfoType = 1 WHERE socketType IN (2, 5, 7, 8, 10, 12);", {}});
    executeStep(
        {"UPDATE SocketInfo SET socketInfoType = 2 WHERE socketType NOT IN (0, 1, 2, 5, 7, 8, 10, 12);", {}});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
