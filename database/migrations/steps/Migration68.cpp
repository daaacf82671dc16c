/*
 * Rebuilds ChannelLoadScope so that it stores what to load instead of what is safe. The old table
 * is renamed out of the way, the new one is created under its name, the rows are copied with their
 * ids while the safe flags are inverted, and the renamed table is dropped. The order matters: the
 * name must be free before the create, and the copy needs both tables.
 */
#include "database/migrations/steps/Migration68.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

// The copy in apply names these columns, so the two lists must agree letter for letter. id is not
// listed although the copy writes it, so TableDefinition has to supply it. snapshotId, which
// refers to Snapshot, is not in the copy's list, so copied rows get that column's default.
TableDefinition loadScopeTable()
{
    const ColumnType boolean = ColumnType::Boolean;
    return TableDefinition("ChannelLoadScope",
                           {{"scopeType", ColumnType::Integer},
                            {"snapshotId", ColumnType::Integer, false, nullptr, "Snapshot"},
                            {"channelType", ColumnType::Integer},
                            {"channelNumber", ColumnType::Integer},
                            {"loadChannelStereoData", boolean},
                            {"loadChannelInputRouteData", boolean},
                            {"loadChannelNameData", boolean},
                            {"loadChannelMuteData", boolean},
                            {"loadChannelGainData", boolean},
                            {"loadBusModeData", boolean},
                            {"loadControlGroupMemberData", boolean},
                            {"loadChannelOutputRouteData", boolean},
                            {"loadInputTrimData", boolean},
                            {"loadInputDelayData", boolean},
                            {"loadInputBalanceAndWitdthData", boolean},
                            {"loadValvixData", boolean},
                            {"loadPreInsertData", boolean},
                            {"loadPostInsertData", boolean},
                            {"loadBusGroupSendData", boolean},
                            {"loadBusAuxSendData", boolean},
                            {"loadPanData", boolean},
                            {"loadFilterData", boolean},
                            {"loadEqualiserData", boolean},
                            {"loadMultibandDynamicsData", boolean},
                            {"loadKeyedDynamicsData", boolean}});
}

} // namespace

// One old switch can decide several new flags: channelSafeEnabled feeds eight of them and
// inputSafeEnabled three. With channelType 2 and channelSafeEnabled 1, the stereo, input route and
// bus mode flags are fixed at 1, while name, mute, gain, control group member and output route
// become 0.
void Migration68::apply()
{
    executeStep({"ALTER TABLE ChannelLoadScope RENAME TO ChannelLoadScope_temp;", {}});
    createTable(loadScopeTable().createStatement());
    // A flag is loaded where the channel was not safe; some flags only apply to some channel types.
    executeStep(
        {"INSERT INTO ChannelLoadScope (id, scopeType, channelType, channelNumber, loadChannelStereoData, "
         "loadChannelInputRouteData, loadChannelNameData, loadChannelMuteData, loadChannelGainData, "
         "loadBusModeData, loadControlGroupMemberData, loadChannelOutputRouteData, loadInputTrimData, "
         "loadInputDelayData, loadInputBalanceAndWitdthData, loadValvixData, loadPreInsertData, "
         "loadPostInsertData, loadBusGroupSendData, loadBusAuxSendData, loadPanData, loadFilterData, "
         "loadEqualiserData, loadMultibandDynamicsData, loadKeyedDynamicsData) SELECT id, scopeType, "
         "channelType, channelNumber, CASE WHEN channelType = 4 or channelType = 2 THEN 1 ELSE (1 - "
         "channelSafeEnabled) END, CASE WHEN channelType = 0 THEN (1 - channelSafeEnabled) ELSE 1 END, (1 - "
         "channelSafeEnabled), (1 - channelSafeEnabled), (1 - channelSafeEnabled), CASE WHEN channelType = 1 "
         "THEN (1 - channelSafeEnabled) ELSE 1 END, CASE WHEN channelType = 2 THEN (1 - channelSafeEnabled) "
         "ELSE 1 END, (1 - channelSafeEnabled), (1 - inputSafeEnabled), (1 - inputSafeEnabled), (1 - "
         "inputSafeEnabled), (1 - valvixSafeEnabled), (1 - preInsertSafeEnabled), (1 - "
         "postInsertSafeEnabled), (1 - busGroupSendSafeEnabled), (1 - busAuxSendSafeEnabled), (1 - "
         "panSafeEnabled), (1 - filterSafeEnabled), (1 - equaliserSafeEnabled), (1 - "
         "multibandDynamicsSafeEnabled), (1 - keyedDynamicsSafeEnabled) FROM ChannelLoadScope_temp;",
         {}});
    // Skipped if the copy failed, like each step after a failure, so the old rows are not dropped
    // uncopied.
    drop(DropStatement{0, "ChannelLoadScope_temp"});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
