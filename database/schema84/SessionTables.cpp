/*
 * Builds one CREATE TABLE step for each session-wide table from a single array of definitions.
 * Each entry becomes a TableDefinition with its column list, and the loop at the end turns the
 * entries into SQL in array order. That order matters to the version 84 baseline, which runs the
 * first five steps before the socket and channel tables and the rest after them. No indexes are
 * made here.
 */
#include "database/schema84/SessionTables.h"

#include "database/schema/TableDefinition.h"

namespace Orvenna {
namespace Database {
namespace Schema84 {

namespace {

// Short names that keep the column rows below readable; the unnamed namespace keeps them local to
// this source file.
constexpr ColumnType Integer = ColumnType::Integer;
constexpr ColumnType Boolean = ColumnType::Boolean;
constexpr ColumnType Text = ColumnType::Text;
constexpr ColumnType Real = ColumnType::Real;

} // namespace

std::vector<MigrationStep> sessionTableSteps()
{
    // A row gives name, type, a flag, default text and referenced table, and may stop early where
    // the rest keeps its defaults. The four meter columns set a sixth field, so they must spell
    // out the nullptr before it. Only ChannelLoadScope names a referenced table, Snapshot. A table
    // inserted ahead of SocketInfo would push SocketInfo from position 4 to 5, and the baseline
    // would then create it after the channel tables unless sessionTablesBeforeSockets is raised.
    const TableDefinition tables[] = {
        {"Session",
         {{"name", Text},
          {"fileUrl", Text},
          {"defaultSnapshotNumber", Integer},
          {"autoSaveOn", Boolean},
          {"crashRecovery", Boolean},
          {"sampleRate", Integer},
          {"syncSource", Integer},
          {"surfaceBrightness", Integer},
          {"overBridgeBrightness", Integer},
          {"auxesToFadersEnabled", Boolean},
          {"soloSelectsChannel", Integer},
          {"screenBrightness", Integer, false, "255"},
          {"disableSnapshotButtons", Boolean, false, "0"},
          {"disableMasterMuteButton", Boolean, false, "0"},
          {"disableMasterFader", Boolean, false, "0"},
          {"globalTapTempo", Integer, false, "250"},
          {"globalTapTempoEnabled", Boolean, false, "0"},
          {"soloAssignsAuxesToFaders", Integer, false, "0"},
          {"soloOnChannelBusSetupSelect", Integer, false, "0"},
          {"meterAttack", Real, false, "0.01", nullptr, true},
          {"meterRelease", Real, false, "0.6", nullptr, true},
          {"meterPeakHold", Real, false, "2.0", nullptr, true},
          {"meterOversTimeout", Real, false, "0.0", nullptr, true},
          {"masterFaderChannelNumber", Integer, false, "17"},
          {"masterFaderChannelType", Integer, false, "3"}}},
        {"UiBanks",
         {{"bankNumber", Integer}, {"bankIndex", Integer}, {"name", Text}, {"masterBank", Boolean}}},
        {"UiChannels",
         {{"channelNumber", Integer},
          {"channelType", Integer},
          {"indexInBank", Integer},
          {"assignedBankNumber", Integer},
          {"pinnedIndex", Integer}}},
        {"Snapshot", {{"number", Integer}, {"name", Text}, {"note", Text}, {"unsavedChanges", Boolean}}},
        {"SocketInfo",
         {{"portType", Integer},
          {"portNumber", Integer},
          {"portDeviceType", Integer},
          {"deviceType", Integer},
          {"deviceNumber", Integer},
          {"cardType", Integer},
          {"cardNumber", Integer},
          {"socketType", Integer},
          {"socketHWNumber", Integer},
          {"socketNumber", Integer},
          {"socketInfoType", Integer, false, "0"},
          {"socketControlMode", Integer, false, "0"}}},
        {"Macro", {{"macroIndex", Integer}, {"modelIndex", Integer}}},
        {"ChannelLoadScope",
         {{"snapshotId", Integer, false, nullptr, "Snapshot"},
          {"scopeType", Integer},
          {"channelType", Integer},
          {"channelNumber", Integer},
          {"loadChannelStereoData", Boolean},
          {"loadChannelInputRouteData", Boolean},
          {"loadChannelNameData", Boolean},
          {"loadChannelMuteData", Boolean},
          {"loadChannelGainData", Boolean},
          {"loadBusModeData", Boolean},
          {"loadControlGroupMemberData", Boolean},
          {"loadChannelOutputRouteData", Boolean},
          {"loadInputTrimData", Boolean},
          {"loadInputDelayData", Boolean},
          {"loadInputBalanceAndWitdthData", Boolean},
          {"loadValvixData", Boolean},
          {"loadPreInsertData", Boolean},
          {"loadPostInsertData", Boolean},
          {"loadBusGroupSendData", Boolean},
          {"loadBusAuxSendData", Boolean},
          {"loadPanData", Boolean},
          {"loadFilterData", Boolean},
          {"loadEqualiserData", Boolean},
          {"loadMultibandDynamicsData", Boolean},
          {"loadKeyedDynamicsData", Boolean}}},
        {"Scope",
         {{"scopeType", Integer},
          {"objectType", Integer},
          {"objectIdentifier", Integer},
          {"scopeEnabled", Boolean}}},
        {"Gang", {{"gangType", Integer}, {"color", Text}}},
    };
    // One step per definition, nine in all; the baseline runs positions 5 to 8, Macro to Gang, as
    // its last tables.
    std::vector<MigrationStep> steps;
    // Taken by const reference, so no definition with its column list is copied.
    for (const TableDefinition &table : tables)
        steps.push_back(MigrationStep{table.createStatement().toSql(), {}});
    return steps;
}

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
