#include "database/migrations/steps/Migration67.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration67::apply()
{
    alterTable(
        TableDefinition::addedColumns("Session", {{"globalTapTempo", ColumnType::Integer, false, "250"},
                                                  {"globalTapTempoEnabled", ColumnType::Boolean, false, "0"}})
            .addColumnsStatement());
    // The twin is written out as a column of its own so that it gets the same default.
    alterTable(TableDefinition::addedColumns(
                   "Effect", {{"globalTapTempoEnabled", ColumnType::Boolean, false, "1"},
                              {"globalTapTempoEnabled_saved", ColumnType::Boolean, false, "1"}})
                   .addColumnsStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
