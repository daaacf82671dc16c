/*
 * Extends SocketInfo by the integer column socketControlMode, without a saved counterpart;
 * existing rows read 0.
 */
#include "database/migrations/steps/Migration83.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration83::apply()
{
    alterTable(
        TableDefinition::addedColumns("SocketInfo", {{"socketControlMode", ColumnType::Integer, false, "0"}})
            .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
