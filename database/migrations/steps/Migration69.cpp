/*
 * Rebuilds ChannelBusSend by renaming the old table, creating a new one under the freed name,
 * copying the rows across and dropping the renamed table. The order matters: the new table cannot
 * be created while the old one holds its name, and the copy needs both tables to exist. Ids are
 * copied as well, so each row keeps its identity.
 */
#include "database/migrations/steps/Migration69.h"

#include "database/schema/IndexDefinition.h"
#include "database/schema/TableDefinition.h"
#include "database/schema62/ChannelTables.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration69::apply()
{
    // Gives a column its _saved companion, which the INSERT below fills; the four key columns go
    // without one.
    const bool twin = true;
    executeStep({"ALTER TABLE ChannelBusSend RENAME TO ChannelBusSend_temp;", {}});
    createTable(TableDefinition("ChannelBusSend",
                                {{"snapshotId", ColumnType::Integer},
                                 {"channelNumber", ColumnType::Integer},
                                 {"channelType", ColumnType::Integer},
                                 {"busId", ColumnType::Integer},
                                 {"gainInAuxMode", ColumnType::Real, twin},
                                 {"sendPosition", ColumnType::Integer, twin},
                                 {"enabledInAuxMode", ColumnType::Boolean, twin},
                                 {"enabledInGroupMode", ColumnType::Boolean, twin},
                                 {"panLinked", ColumnType::Boolean, twin}},
                                Schema62::channelReference)
                    .createStatement());
    createIndex(IndexDefinition("cbs1", "ChannelBusSend", {"snapshotId", "channelNumber", "channelType"})
                    .createStatement());
    // The old send switch becomes the switch of both modes.
    executeStep(
        {"INSERT INTO ChannelBusSend (id, snapshotId, channelType, channelNumber, busId, gainInAuxMode, "
         "gainInAuxMode_saved, sendPosition, sendPosition_saved, enabledInAuxMode, enabledInAuxMode_saved, "
         "panLinked, panLinked_saved, enabledInGroupMode, enabledInGroupMode_saved) SELECT id, snapshotId, "
         "channelType, channelNumber, busId, gain, gain_saved, sendPosition, sendPosition_saved, enabled, "
         "enabled_saved, panLinked, panLinked_saved, enabled, enabled_saved FROM ChannelBusSend_temp;",
         {}});
    // The drop must come after the copy, since the old rows exist nowhere else until then. A row
    // with enabled 1 and enabled_saved 0 now has both mode switches at 1 and both saved switches
    // at 0.
    drop(DropStatement{0, "ChannelBusSend_temp"});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
