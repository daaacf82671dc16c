/*
 * Defines the Channel table, the tables that hang off a channel, and the unique index their
 * foreign key relies on. Channel refers to a snapshot, and the others refer to Channel by
 * snapshot, number and type. With foreign keys enforced, deleting a snapshot therefore removes its
 * channels and, through them, the dependent rows. Settings marked with a twin get a second column
 * for the saved value, while key columns stay single.
 */
#include "database/schema62/ChannelTables.h"

#include "database/schema62/ColumnShorthands.h"

namespace Orvenna {
namespace Database {
namespace Schema62 {

namespace {

// Unlike snapshotReference, this spec names no referenced table: the tables using it reach the
// snapshot through Channel, by way of the constraint over all three key columns.
const ColumnSpec snapshotId{"snapshotId", Integer};
const ColumnSpec channelNumber{"channelNumber", Integer};
const ColumnSpec channelType{"channelType", Integer};

// A processing-block table: the channel key, then its own columns.
TableDefinition blockTable(const char *table, std::vector<ColumnSpec> columns)
{
    // The vector is taken by value so that the key can go in front. For Output the columns become
    // id, snapshotId, channelNumber, channelType, trim and trim_saved.
    columns.insert(columns.begin(), {snapshotId, channelNumber, channelType});
    return TableDefinition(table, columns, channelReference);
}

} // namespace

// The two column lists pair up by position, so channelType matches Channel's type column. Changing
// the order in one list alone would tie rows to the wrong columns.
const char *const channelReference = "FOREIGN KEY(snapshotId, channelNumber, channelType) "
                                     "REFERENCES Channel(snapshotId, channelNumber, type) ON DELETE CASCADE";

// The column name is stored as a pointer and not copied, so it must outlive the returned
// definition and its statements.
TableDefinition channelTable(const char *groupColumn)
{
    // Twelve listed columns, nine of them with twins, plus id make 22 columns in the finished
    // table.
    return TableDefinition("Channel", {snapshotReference,
                                       {"channelNumber", Integer},
                                       {"type", Integer},
                                       {"name", Text, twin},
                                       {"stereo", Boolean, twin},
                                       {"busMode", Integer, twin},
                                       {"gain", Real, twin},
                                       {"mute", Boolean, twin},
                                       {groupColumn, Text, twin},
                                       {"soloTargetBus", Integer, twin},
                                       {"soloMode", Integer, twin},
                                       {"preFaderListenEnabled", Boolean, twin}});
}

std::vector<TableDefinition> channelTables()
{
    // The tables are pushed one at a time because a braced list would have to copy its elements,
    // and a definition can only be moved. Moving keeps each column chain intact, as the vector
    // hands over its buffer.
    std::vector<TableDefinition> tables;
    tables.push_back(channelTable("controlGroupIds"));
    // Built without blockTable() because parentId stands between snapshotId and channelNumber,
    // while that helper puts the three key columns next to each other.
    tables.push_back(TableDefinition("Pan",
                                     {snapshotId,
                                      {"parentId", Integer},
                                      channelNumber,
                                      channelType,
                                      {"panType", Integer},
                                      {"balance", Real, twin}},
                                     channelReference));
    tables.push_back(blockTable("Equaliser", {{"enabled", Boolean, twin}}));
    // No constraint makes the channel key unique here, so one channel can have a row for each
    // bandNumber.
    tables.push_back(blockTable("EqualiserBand", {{"bandNumber", Integer},
                                                  {"name", Text, twin},
                                                  {"gain", Real, twin},
                                                  {"frequency", Integer, twin},
                                                  {"qvalue", Real, twin},
                                                  {"bandType", Integer, twin}}));
    tables.push_back(blockTable("Passband", {{"passbandType", Integer},
                                             {"highPassEnabled", Boolean, twin},
                                             {"highPassFrequency", Real, twin},
                                             {"lowPassEnabled", Boolean, twin},
                                             {"lowPassFrequency", Real, twin}}));
    tables.push_back(blockTable("Input", {{"trim", Real, twin},
                                          {"gainTrackingEnabled", Boolean, twin},
                                          {"delay", Real, twin},
                                          {"delayEnabled", Boolean, twin},
                                          {"balance", Real, twin},
                                          {"width", Real, twin},
                                          {"polarity", Integer, twin}}));
    tables.push_back(
        blockTable("Valvix", {{"bias", Integer, twin}, {"drive", Real, twin}, {"enabled", Boolean, twin}}));
    tables.push_back(blockTable("Output", {{"trim", Real, twin}}));
    tables.push_back(blockTable(
        "Dynamics", {{"dynamicsType", Integer}, {"enabled", Boolean, twin}, {"mode", Integer, twin}}));
    // Refers to Channel and not to Dynamics. The two tables share the channel key and
    // dynamicsType, but no constraint checks that a matching Dynamics row exists.
    tables.push_back(blockTable("DynamicProcessor", {{"dynamicsType", Integer},
                                                     {"processorNumber", Integer},
                                                     {"gain", Real, twin},
                                                     {"range", Real, twin},
                                                     {"threashold", Real, twin},
                                                     {"knee", Integer, twin},
                                                     {"ratio", Real, twin},
                                                     {"attack", Real, twin},
                                                     {"release", Real, twin},
                                                     {"hold", Real, twin}}));
    tables.push_back(blockTable("InsertData", {{"insertType", Integer},
                                               {"enabled", Boolean, twin},
                                               {"sendTrim", Real, twin},
                                               {"returnTrim", Real, twin}}));
    // busId is a plain number without a foreign key; only the sending channel's deletion removes
    // the row.
    tables.push_back(blockTable("ChannelBusSend", {{"busId", Integer},
                                                   {"gain", Real, twin},
                                                   {"sendPosition", Integer, twin},
                                                   {"enabled", Boolean, twin},
                                                   {"panLinked", Boolean, twin},
                                                   {"memberOfMaster", Boolean, twin}}));
    return tables;
}

// A foreign key needs a unique parent key, and Channel's own primary key is just id. Without this
// index, channelReference would have no valid target and writes to the dependent tables would fail
// under enforcement.
IndexDefinition channelKeyIndex()
{
    return IndexDefinition("i1", "Channel", {"snapshotId", "channelNumber", "type"}, true);
}

} // namespace Schema62
} // namespace Database
} // namespace Orvenna
