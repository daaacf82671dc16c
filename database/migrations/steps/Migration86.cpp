/*
 * Adds the automixer's storage in three places: mode and weight per channel, one flag-like setting
 * per session, and a new table with the enable switches and floors of mixers A and B.
 */
#include "database/migrations/steps/Migration86.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration86::apply()
{
    const bool twin = true;
    // No default is given for these two columns, unlike the Session column below.
    alterTable(TableDefinition::addedColumns("Channel", {{"automixerMode", ColumnType::Integer, twin},
                                                         {"automixerWeight", ColumnType::Real, twin}})
                   .addColumnsStatement());
    alterTable(
        TableDefinition::addedColumns("Session", {{"automixerWeightsOnFaders", ColumnType::Real, !twin, "0"}})
            .addColumnsStatement());
    // Ties each row to a Snapshot row. No rows are inserted here, so the table starts empty; the
    // floors default to -130.
    createTable(TableDefinition("Automixer", {{"snapshotId", ColumnType::Integer, !twin, nullptr, "Snapshot"},
                                              {"mixerAEnabled", ColumnType::Boolean, twin, "0"},
                                              {"mixerBEnabled", ColumnType::Boolean, twin, "0"},
                                              {"mixerAFloor", ColumnType::Real, twin, "-130"},
                                              {"mixerBFloor", ColumnType::Real, twin, "-130"}})
                    .createStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
