/*
 * Adds three Boolean columns to Session. The false in each entry asks for no _saved twin, and the
 * explicit "0" leaves all three switches off in sessions that exist before the migration.
 */
#include "database/migrations/steps/Migration66.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration66::apply()
{
    alterTable(TableDefinition::addedColumns("Session",
                                             {{"disableSnapshotButtons", ColumnType::Boolean, false, "0"},
                                              {"disableMasterMuteButton", ColumnType::Boolean, false, "0"},
                                              {"disableMasterFader", ColumnType::Boolean, false, "0"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
