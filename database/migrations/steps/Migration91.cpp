/*
 * Adds four columns to Session and one to Output, all with the default 0, in two steps because an
 * ALTER TABLE statement names a single table.
 */
#include "database/migrations/steps/Migration91.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration91::apply()
{
    // Names the third field of the column entries: the Session columns pass !twin, which is false,
    // and only Output's position passes true.
    const bool twin = true;
    alterTable(
        TableDefinition::addedColumns("Session", {{"wrexaPort1MadiMode", ColumnType::Integer, !twin, "0"},
                                                  {"wrexaPort2MadiMode", ColumnType::Integer, !twin, "0"},
                                                  {"wrexaPort1AutoSrc", ColumnType::Boolean, !twin, "0"},
                                                  {"wrexaPort2AutoSrc", ColumnType::Boolean, !twin, "0"}})
            .addColumnsStatement());
    alterTable(TableDefinition::addedColumns("Output", {{"position", ColumnType::Integer, twin, "0"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
