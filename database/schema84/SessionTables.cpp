#include "SessionTables.h"

#include "database/CreateTableStatement.h"

namespace Orvenna {
namespace Database {
namespace Schema84 {

namespace {

constexpr ColumnType Integer = ColumnType::Integer;
constexpr ColumnType Boolean = ColumnType::Boolean;
constexpr ColumnType Text = ColumnType::Text;
constexpr ColumnType Real = ColumnType::Real;

constexpr ColumnDefinition rowId()
{
    return ColumnDefinition{"id", nullptr, Integer, true, false, true, nullptr, nullptr, nullptr, false};
}

constexpr ColumnDefinition column(const char* name, const ColumnDefinition* previous, ColumnType type,
                                  const char* defaultValue = nullptr, bool notNull = false)
{
    return ColumnDefinition{name, previous, type, false, false, notNull, defaultValue, nullptr, nullptr, false};
}

constexpr ColumnDefinition cascadeReference(const char* name, const ColumnDefinition* previous, ColumnType type,
                                            const char* table, const char* columns)
{
    return ColumnDefinition{name, previous, type, false, false, false, nullptr, table, columns, true};
}

namespace Session {
constexpr ColumnDefinition id = rowId();
constexpr ColumnDefinition name = column("name", &id, Text);
constexpr ColumnDefinition fileUrl = column("fileUrl", &name, Text);
constexpr ColumnDefinition defaultSnapshotNumber = column("defaultSnapshotNumber", &fileUrl, Integer);
constexpr ColumnDefinition autoSaveOn = column("autoSaveOn", &defaultSnapshotNumber, Boolean);
constexpr ColumnDefinition crashRecovery = column("crashRecovery", &autoSaveOn, Boolean);
constexpr ColumnDefinition sampleRate = column("sampleRate", &crashRecovery, Integer);
constexpr ColumnDefinition syncSource = column("syncSource", &sampleRate, Integer);
constexpr ColumnDefinition surfaceBrightness = column("surfaceBrightness", &syncSource, Integer);
constexpr ColumnDefinition overBridgeBrightness = column("overBridgeBrightness", &surfaceBrightness, Integer);
constexpr ColumnDefinition auxesToFadersEnabled = column("auxesToFadersEnabled", &overBridgeBrightness, Boolean);
constexpr ColumnDefinition soloSelectsChannel = column("soloSelectsChannel", &auxesToFadersEnabled, Integer);
constexpr ColumnDefinition screenBrightness = column("screenBrightness", &soloSelectsChannel, Integer, "255");
constexpr ColumnDefinition disableSnapshotButtons = column("disableSnapshotButtons", &screenBrightness, Boolean, "0");
constexpr ColumnDefinition disableMasterMuteButton =
    column("disableMasterMuteButton", &disableSnapshotButtons, Boolean, "0");
constexpr ColumnDefinition disableMasterFader = column("disableMasterFader", &disableMasterMuteButton, Boolean, "0");
constexpr ColumnDefinition globalTapTempo = column("globalTapTempo", &disableMasterFader, Integer, "250");
constexpr ColumnDefinition globalTapTempoEnabled = column("globalTapTempoEnabled", &globalTapTempo, Boolean, "0");
constexpr ColumnDefinition soloAssignsAuxesToFaders =
    column("soloAssignsAuxesToFaders", &globalTapTempoEnabled, Integer, "0");
constexpr ColumnDefinition soloOnChannelBusSetupSelect =
    column("soloOnChannelBusSetupSelect", &soloAssignsAuxesToFaders, Integer, "0");
constexpr ColumnDefinition meterAttack = column("meterAttack", &soloOnChannelBusSetupSelect, Real, "0.01", true);
constexpr ColumnDefinition meterRelease = column("meterRelease", &meterAttack, Real, "0.6", true);
constexpr ColumnDefinition meterPeakHold = column("meterPeakHold", &meterRelease, Real, "2.0", true);
constexpr ColumnDefinition meterOversTimeout = column("meterOversTimeout", &meterPeakHold, Real, "0.0", true);
constexpr ColumnDefinition masterFaderChannelNumber =
    column("masterFaderChannelNumber", &meterOversTimeout, Integer, "17");
constexpr ColumnDefinition masterFaderChannelType =
    column("masterFaderChannelType", &masterFaderChannelNumber, Integer, "3");
constexpr CreateTableStatement table{"Session", &masterFaderChannelType, nullptr};
} // namespace Session

namespace UiBanks {
constexpr ColumnDefinition id = rowId();
constexpr ColumnDefinition bankNumber = column("bankNumber", &id, Integer);
constexpr ColumnDefinition bankIndex = column("bankIndex", &bankNumber, Integer);
constexpr ColumnDefinition name = column("name", &bankIndex, Text);
constexpr ColumnDefinition masterBank = column("masterBank", &name, Boolean);
constexpr CreateTableStatement table{"UiBanks", &masterBank, nullptr};
} // namespace UiBanks

namespace UiChannels {
constexpr ColumnDefinition id = rowId();
constexpr ColumnDefinition channelNumber = column("channelNumber", &id, Integer);
constexpr ColumnDefinition channelType = column("channelType", &channelNumber, Integer);
constexpr ColumnDefinition indexInBank = column("indexInBank", &channelType, Integer);
constexpr ColumnDefinition assignedBankNumber = column("assignedBankNumber", &indexInBank, Integer);
constexpr ColumnDefinition pinnedIndex = column("pinnedIndex", &assignedBankNumber, Integer);
constexpr CreateTableStatement table{"UiChannels", &pinnedIndex, nullptr};
} // namespace UiChannels

namespace Snapshot {
constexpr ColumnDefinition id = rowId();
constexpr ColumnDefinition number = column("number", &id, Integer);
constexpr ColumnDefinition name = column("name", &number, Text);
constexpr ColumnDefinition note = column("note", &name, Text);
constexpr ColumnDefinition unsavedChanges = column("unsavedChanges", &note, Boolean);
constexpr CreateTableStatement table{"Snapshot", &unsavedChanges, nullptr};
} // namespace Snapshot

namespace SocketInfo {
constexpr ColumnDefinition id = rowId();
constexpr ColumnDefinition portType = column("portType", &id, Integer);
constexpr ColumnDefinition portNumber = column("portNumber", &portType, Integer);
constexpr ColumnDefinition portDeviceType = column("portDeviceType", &portNumber, Integer);
constexpr ColumnDefinition deviceType = column("deviceType", &portDeviceType, Integer);
constexpr ColumnDefinition deviceNumber = column("deviceNumber", &deviceType, Integer);
constexpr ColumnDefinition cardType = column("cardType", &deviceNumber, Integer);
constexpr ColumnDefinition cardNumber = column("cardNumber", &cardType, Integer);
constexpr ColumnDefinition socketType = column("socketType", &cardNumber, Integer);
constexpr ColumnDefinition socketHWNumber = column("socketHWNumber", &socketType, Integer);
constexpr ColumnDefinition socketNumber = column("socketNumber", &socketHWNumber, Integer);
constexpr ColumnDefinition socketInfoType = column("socketInfoType", &socketNumber, Integer, "0");
constexpr ColumnDefinition socketControlMode = column("socketControlMode", &socketInfoType, Integer, "0");
constexpr CreateTableStatement table{"SocketInfo", &socketControlMode, nullptr};
} // namespace SocketInfo

namespace Macro {
constexpr ColumnDefinition id = rowId();
constexpr ColumnDefinition macroIndex = column("macroIndex", &id, Integer);
constexpr ColumnDefinition modelIndex = column("modelIndex", &macroIndex, Integer);
constexpr CreateTableStatement table{"Macro", &modelIndex, nullptr};
} // namespace Macro

namespace ChannelLoadScope {
constexpr ColumnDefinition id = rowId();
constexpr ColumnDefinition snapshotId = cascadeReference("snapshotId", &id, Integer, "Snapshot", "id");
constexpr ColumnDefinition scopeType = column("scopeType", &snapshotId, Integer);
constexpr ColumnDefinition channelType = column("channelType", &scopeType, Integer);
constexpr ColumnDefinition channelNumber = column("channelNumber", &channelType, Integer);
constexpr ColumnDefinition loadChannelStereoData = column("loadChannelStereoData", &channelNumber, Boolean);
constexpr ColumnDefinition loadChannelInputRouteData =
    column("loadChannelInputRouteData", &loadChannelStereoData, Boolean);
constexpr ColumnDefinition loadChannelNameData = column("loadChannelNameData", &loadChannelInputRouteData, Boolean);
constexpr ColumnDefinition loadChannelMuteData = column("loadChannelMuteData", &loadChannelNameData, Boolean);
constexpr ColumnDefinition loadChannelGainData = column("loadChannelGainData", &loadChannelMuteData, Boolean);
constexpr ColumnDefinition loadBusModeData = column("loadBusModeData", &loadChannelGainData, Boolean);
constexpr ColumnDefinition loadControlGroupMemberData =
    column("loadControlGroupMemberData", &loadBusModeData, Boolean);
constexpr ColumnDefinition loadChannelOutputRouteData =
    column("loadChannelOutputRouteData", &loadControlGroupMemberData, Boolean);
constexpr ColumnDefinition loadInputTrimData = column("loadInputTrimData", &loadChannelOutputRouteData, Boolean);
constexpr ColumnDefinition loadInputDelayData = column("loadInputDelayData", &loadInputTrimData, Boolean);
constexpr ColumnDefinition loadInputBalanceAndWitdthData =
    column("loadInputBalanceAndWitdthData", &loadInputDelayData, Boolean);
constexpr ColumnDefinition loadValvixData = column("loadValvixData", &loadInputBalanceAndWitdthData, Boolean);
constexpr ColumnDefinition loadPreInsertData = column("loadPreInsertData", &loadValvixData, Boolean);
constexpr ColumnDefinition loadPostInsertData = column("loadPostInsertData", &loadPreInsertData, Boolean);
constexpr ColumnDefinition loadBusGroupSendData = column("loadBusGroupSendData", &loadPostInsertData, Boolean);
constexpr ColumnDefinition loadBusAuxSendData = column("loadBusAuxSendData", &loadBusGroupSendData, Boolean);
constexpr ColumnDefinition loadPanData = column("loadPanData", &loadBusAuxSendData, Boolean);
constexpr ColumnDefinition loadFilterData = column("loadFilterData", &loadPanData, Boolean);
constexpr ColumnDefinition loadEqualiserData = column("loadEqualiserData", &loadFilterData, Boolean);
constexpr ColumnDefinition loadMultibandDynamicsData =
    column("loadMultibandDynamicsData", &loadEqualiserData, Boolean);
constexpr ColumnDefinition loadKeyedDynamicsData = column("loadKeyedDynamicsData", &loadMultibandDynamicsData, Boolean);
constexpr CreateTableStatement table{"ChannelLoadScope", &loadKeyedDynamicsData, nullptr};
} // namespace ChannelLoadScope

namespace Scope {
constexpr ColumnDefinition id = rowId();
constexpr ColumnDefinition scopeType = column("scopeType", &id, Integer);
constexpr ColumnDefinition objectType = column("objectType", &scopeType, Integer);
constexpr ColumnDefinition objectIdentifier = column("objectIdentifier", &objectType, Integer);
constexpr ColumnDefinition scopeEnabled = column("scopeEnabled", &objectIdentifier, Boolean);
constexpr CreateTableStatement table{"Scope", &scopeEnabled, nullptr};
} // namespace Scope

namespace Gang {
constexpr ColumnDefinition id = rowId();
constexpr ColumnDefinition gangType = column("gangType", &id, Integer);
constexpr ColumnDefinition color = column("color", &gangType, Text);
constexpr CreateTableStatement table{"Gang", &color, nullptr};
} // namespace Gang

} // namespace

std::vector<MigrationStep> sessionTableSteps()
{
    std::vector<MigrationStep> steps;
    for (const CreateTableStatement* table : {&Session::table, &UiBanks::table, &UiChannels::table,
                                              &Snapshot::table, &SocketInfo::table, &Macro::table,
                                              &ChannelLoadScope::table, &Scope::table, &Gang::table})
        steps.push_back(MigrationStep{table->toSql(), {}});
    return steps;
}

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
