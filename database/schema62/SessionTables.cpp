/*
 * Lists the tables that do not depend on a channel, in two groups that are created before and
 * after the channel tables. Rows that belong to a snapshot carry a cascading reference to it, and
 * the socket tables also refer to the socket they describe. The remaining tables stand alone and
 * survive the deletion of a snapshot. Just the id is declared NOT NULL and no column has a
 * default, so a value left out of an insert is stored as NULL.
 */
#include "database/schema62/SessionTables.h"

#include "database/schema62/ColumnShorthands.h"

namespace Orvenna {
namespace Database {
namespace Schema62 {

namespace {

// Shared by both socket tables. It holds the id of a SocketInfo row, and deleting that row deletes
// the settings made for it in every snapshot.
const ColumnSpec socketId{"socketId", Integer, false, nullptr, "SocketInfo"};

} // namespace

// Seven tables, with Snapshot and SocketInfo ahead of the two socket tables that refer to them.
std::vector<TableDefinition> tablesBeforeChannels()
{
    std::vector<TableDefinition> tables;
    // No column has a twin or a reference. defaultSnapshotNumber is a plain number, so deleting a
    // snapshot neither clears nor changes it.
    tables.push_back(TableDefinition("Session", {{"name", Text},
                                                 {"fileUrl", Text},
                                                 {"defaultSnapshotNumber", Integer},
                                                 {"autoSaveOn", Boolean},
                                                 {"crashRecovery", Boolean},
                                                 {"sampleRate", Integer},
                                                 {"syncSource", Integer},
                                                 {"surfaceBrightness", Integer},
                                                 {"overBridgeBrightness", Integer},
                                                 {"auxesToFadersEnabled", Boolean}}));
    tables.push_back(TableDefinition(
        "UiBanks",
        {{"bankNumber", Integer}, {"bankIndex", Integer}, {"name", Text}, {"masterBank", Boolean}}));
    // Holds a channel's number and type but no snapshotId, so it cannot name a single Channel row
    // and has no foreign key to that table. Its rows stay when channels are deleted.
    tables.push_back(TableDefinition("UiChannels", {{"channelNumber", Integer},
                                                    {"channelType", Integer},
                                                    {"indexInBank", Integer},
                                                    {"assignedBankNumber", Integer},
                                                    {"pinnedIndex", Integer}}));
    // Other tables refer to this one by id, not by number. Nothing here makes number unique, so
    // two snapshots with the same number would still keep their rows apart.
    tables.push_back(TableDefinition(
        "Snapshot", {{"number", Integer}, {"name", Text}, {"note", Text}, {"unsavedChanges", Boolean}}));
    // Describes a socket independently of any snapshot. The per-snapshot settings live in the two
    // tables below, each row joining one socket to one snapshot.
    tables.push_back(TableDefinition("SocketInfo", {{"portType", Integer},
                                                    {"portNumber", Integer},
                                                    {"portDeviceType", Integer},
                                                    {"deviceType", Integer},
                                                    {"deviceNumber", Integer},
                                                    {"cardType", Integer},
                                                    {"cardNumber", Integer},
                                                    {"socketType", Integer},
                                                    {"socketHWNumber", Integer},
                                                    {"socketNumber", Integer}}));
    // Two cascading references, so a row goes when either its snapshot or its socket is deleted.
    // Six settings with twins, the two references and id make 15 columns.
    tables.push_back(TableDefinition("SenderSocket", {snapshotReference,
                                                      socketId,
                                                      {"trim", Real, twin},
                                                      {"phantomPower", Boolean, twin},
                                                      {"gain", Real, twin},
                                                      {"sampleRateConvert", Boolean, twin},
                                                      {"frequency", Integer, twin},
                                                      {"padEnabled", Boolean, twin}}));
    // Only socketId is a reference. routedSocketId is a plain number with a twin, so deleting the
    // socket it names leaves the value in both columns.
    tables.push_back(
        TableDefinition("ReceiverSocket", {snapshotReference, socketId, {"routedSocketId", Integer, twin}}));
    return tables;
}

// Seven more tables. The first four belong to a snapshot directly, and the last three have no
// reference at all.
std::vector<TableDefinition> tablesAfterChannels()
{
    std::vector<TableDefinition> tables;
    // Tied to the snapshot alone: matrixInputNumber and matrixBusId are plain numbers that no
    // constraint checks against another table.
    tables.push_back(TableDefinition("MatrixBusSend", {snapshotReference,
                                                       {"matrixInputNumber", Integer},
                                                       {"matrixBusId", Integer},
                                                       {"enabled", Boolean, twin},
                                                       {"gain", Real, twin}}));
    tables.push_back(TableDefinition("GraphicEqualiser", {snapshotReference,
                                                          {"equaliserNumber", Integer},
                                                          {"outputTrim", Real, twin},
                                                          {"enabled", Boolean, twin}}));
    // equaliserNumber matches the table above by value only. Both tables hang off the snapshot, so
    // deleting a single GraphicEqualiser row leaves its bands behind, while deleting the snapshot
    // removes both.
    tables.push_back(TableDefinition(
        "GraphicEqualiserBand",
        {snapshotReference, {"equaliserNumber", Integer}, {"bandNumber", Integer}, {"gain", Real, twin}}));
    // One wide row holds the settings for whatever effectType says, and the type has a twin as
    // well, so the saved state can differ in type. The 23 settings with twins, snapshotId,
    // effectNumber and id make 49 columns. The two pass frequencies are integers here, whereas
    // Passband stores them as reals.
    tables.push_back(TableDefinition("Effect", {snapshotReference,
                                                {"effectNumber", Integer},
                                                {"effectType", Integer, twin},
                                                {"dryWetMix", Real, twin},
                                                {"decay", Real, twin},
                                                {"preDelay", Real, twin},
                                                {"highPassFrequency", Integer, twin},
                                                {"lowPassFrequency", Integer, twin},
                                                {"modulationRate", Real, twin},
                                                {"modulationDepth", Real, twin},
                                                {"earlyReflections", Real, twin},
                                                {"damping", Real, twin},
                                                {"delay", Real, twin},
                                                {"feedback", Real, twin},
                                                {"unit", Integer, twin},
                                                {"lowFrequency", Real, twin},
                                                {"lowDrive", Real, twin},
                                                {"lowListen", Boolean, twin},
                                                {"midFrequency", Real, twin},
                                                {"midDrive", Real, twin},
                                                {"midListen", Boolean, twin},
                                                {"highBoost", Real, twin},
                                                {"highDrive", Real, twin},
                                                {"highListen", Boolean, twin},
                                                {"crossFrequency", Real, twin}}));
    tables.push_back(TableDefinition("Macro", {{"macroIndex", Integer}, {"modelIndex", Integer}}));
    // Thirteen flags per row, after three plain integers that say what the row applies to. There
    // is no snapshotId and no twin, so the flags are neither kept per snapshot nor have a saved
    // value beside them.
    tables.push_back(TableDefinition("ChannelLoadScope", {{"scopeType", Integer},
                                                          {"channelType", Integer},
                                                          {"channelNumber", Integer},
                                                          {"channelSafeEnabled", Boolean},
                                                          {"inputSafeEnabled", Boolean},
                                                          {"valvixSafeEnabled", Boolean},
                                                          {"outputSafeEnabled", Boolean},
                                                          {"preInsertSafeEnabled", Boolean},
                                                          {"postInsertSafeEnabled", Boolean},
                                                          {"busGroupSendSafeEnabled", Boolean},
                                                          {"busAuxSendSafeEnabled", Boolean},
                                                          {"panSafeEnabled", Boolean},
                                                          {"filterSafeEnabled", Boolean},
                                                          {"equaliserSafeEnabled", Boolean},
                                                          {"multibandDynamicsSafeEnabled", Boolean},
                                                          {"keyedDynamicsSafeEnabled", Boolean}}));
    // objectIdentifier is stored together with objectType and has no foreign key, so rows can
    // outlast the object they name.
    tables.push_back(TableDefinition("Scope", {{"scopeType", Integer},
                                               {"objectType", Integer},
                                               {"objectIdentifier", Integer},
                                               {"scopeEnabled", Boolean}}));
    return tables;
}

} // namespace Schema62
} // namespace Database
} // namespace Orvenna
