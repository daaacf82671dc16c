/*
 * Builds the SQL that creates Channel, the tables that belong to a channel and their indexes, as
 * migration steps. Column helpers assemble ColumnSpec lists, TableDefinition and IndexDefinition
 * turn them into text, and each text becomes one step. Tables and indexes come as separate lists,
 * so that the version 84 baseline can run other tables and indexes between them, and also joined
 * as one. The order within the lists matters, as the baseline splits the index list by position.
 */
#include "database/schema84/ChannelTables.h"

#include "database/schema/IndexDefinition.h"
#include "database/schema/TableDefinition.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Orvenna {
namespace Database {
namespace Schema84 {

namespace {

// Table-level constraint shared by the block tables. It maps three child columns to Channel's key,
// whose third column is called type there and channelType here. Where SQLite enforces foreign
// keys, deleting a Channel row deletes its block rows too.
constexpr const char *channelReference =
    "FOREIGN KEY(snapshotId, channelNumber, channelType) "
    "REFERENCES Channel(snapshotId, channelNumber, type) ON DELETE CASCADE";

// Gives only name and type, so the flag, default text and referenced table stay at what ColumnSpec
// itself sets.
ColumnSpec keyColumn(const char *name)
{
    return ColumnSpec{name, ColumnType::Integer};
}

// The true is ColumnSpec's third field, the one SocketTables.cpp fills with twin or key. Without a
// third argument a null default is handed on.
ColumnSpec valueColumn(const char *name, ColumnType type, const char *defaultValue = nullptr)
{
    return ColumnSpec{name, type, true, defaultValue};
}

// The columns of a block table after id: the channel key, any further keys, then the values.
std::vector<ColumnSpec> blockColumns(std::initializer_list<const char *> extraKeys,
                                     std::initializer_list<ColumnSpec> values)
{
    // The three channel columns come first, under the names channelReference uses, so a table
    // built from this list can carry that constraint. For EqualiserBand, one extra key and five
    // values give 3 + 1 + 5 = 9 columns.
    std::vector<ColumnSpec> columns = {keyColumn("snapshotId"), keyColumn("channelNumber"),
                                       keyColumn("channelType")};
    // Extra keys keep the order of the call and stand before the values.
    for (const char *key : extraKeys)
        columns.push_back(keyColumn(key));
    columns.insert(columns.end(), values);
    return columns;
}

// Adds channelReference to each table it builds, so the column list must contain snapshotId,
// channelNumber and channelType.
std::string blockTableSql(const char *table, const std::vector<ColumnSpec> &columns)
{
    return TableDefinition(table, columns, channelReference).createStatement().toSql();
}

std::string channelSql()
{
    using T = ColumnType;
    // Channel is the target of channelReference and does not carry it; its snapshotId names
    // Snapshot in the fifth field instead. faderCrossfade is spelled out because valueColumn would
    // pass true as the third field, where this column needs false.
    return TableDefinition("Channel", {{"snapshotId", T::Integer, false, nullptr, "Snapshot"},
                                       keyColumn("channelNumber"),
                                       keyColumn("type"),
                                       valueColumn("name", T::Text),
                                       valueColumn("stereo", T::Boolean),
                                       valueColumn("busMode", T::Integer),
                                       valueColumn("gain", T::Real),
                                       valueColumn("mute", T::Boolean),
                                       valueColumn("controlGroupMemberIds", T::Text),
                                       valueColumn("soloTargetBus", T::Integer),
                                       valueColumn("soloMode", T::Integer),
                                       valueColumn("preFaderListenEnabled", T::Boolean),
                                       valueColumn("controlGroupControlMode", T::Integer, "0"),
                                       valueColumn("gangId", T::Integer, "0"),
                                       valueColumn("eqDynamicsOrder", T::Integer, "0"),
                                       {"faderCrossfade", T::Integer, false, "0"}})
        .createStatement()
        .toSql();
}

std::string indexSql(const char *index, const char *table, bool unique,
                     std::initializer_list<const char *> columns)
{
    return IndexDefinition(index, table, columns, unique).createStatement().toSql();
}

// Column order matters: SQLite can use such an index for a search on snapshotId alone, on
// snapshotId with channelNumber, or on all three. Channel calls its third column type, so i1
// cannot be built with this helper.
std::string channelKeyIndexSql(const char *index, const char *table)
{
    return indexSql(index, table, false, {"snapshotId", "channelNumber", "channelType"});
}

// Not unique, because the rows of several channels share one snapshotId.
std::string snapshotIndexSql(const char *index, const char *table)
{
    return indexSql(index, table, false, {"snapshotId"});
}

} // namespace

std::vector<MigrationStep> channelCreateTableSteps()
{
    using T = ColumnType;
    // Pan is written out instead of using blockColumns because its parentId sits between
    // snapshotId and channelNumber. The extra keys tell apart several rows of one channel:
    // DynamicProcessor adds dynamicsType and processorNumber, which makes 3 + 2 + 8 = 13 columns.
    // The baseline runs this list to its end, so a table added here is created there as well.
    std::vector<std::string> texts = {
        channelSql(),
        blockTableSql("Pan",
                      {keyColumn("snapshotId"), keyColumn("parentId"), keyColumn("channelNumber"),
                       keyColumn("channelType"), keyColumn("panType"), valueColumn("balance", T::Real)}),
        blockTableSql("Equaliser", blockColumns({}, {valueColumn("enabled", T::Boolean)})),
        blockTableSql("EqualiserBand",
                      blockColumns({"bandNumber"},
                                   {valueColumn("name", T::Text), valueColumn("gain", T::Real),
                                    valueColumn("frequency", T::Integer), valueColumn("qvalue", T::Real),
                                    valueColumn("bandType", T::Integer)})),
        blockTableSql("Passband", blockColumns({"passbandType"}, {valueColumn("highPassEnabled", T::Boolean),
                                                                  valueColumn("highPassFrequency", T::Real),
                                                                  valueColumn("lowPassEnabled", T::Boolean),
                                                                  valueColumn("lowPassFrequency", T::Real)})),
        blockTableSql(
            "Input",
            blockColumns({}, {valueColumn("trim", T::Real), valueColumn("gainTrackingEnabled", T::Boolean),
                              valueColumn("delay", T::Real), valueColumn("delayEnabled", T::Boolean),
                              valueColumn("balance", T::Real), valueColumn("width", T::Real),
                              valueColumn("polarity", T::Integer)})),
        blockTableSql("Valvix",
                      blockColumns({}, {valueColumn("bias", T::Integer), valueColumn("drive", T::Real),
                                        valueColumn("enabled", T::Boolean)})),
        blockTableSql("Output", blockColumns({}, {valueColumn("trim", T::Real)})),
        blockTableSql("Dynamics",
                      blockColumns({"dynamicsType"},
                                   {valueColumn("enabled", T::Boolean), valueColumn("mode", T::Integer),
                                    valueColumn("sideChainEnabled", T::Boolean)})),
        blockTableSql("DynamicProcessor",
                      blockColumns({"dynamicsType", "processorNumber"},
                                   {valueColumn("gain", T::Real), valueColumn("range", T::Real),
                                    valueColumn("threashold", T::Real), valueColumn("knee", T::Integer),
                                    valueColumn("ratio", T::Real), valueColumn("attack", T::Real),
                                    valueColumn("release", T::Real), valueColumn("hold", T::Real)})),
        blockTableSql("InsertData", blockColumns({"insertType"}, {valueColumn("enabled", T::Boolean),
                                                                  valueColumn("sendTrim", T::Real),
                                                                  valueColumn("returnTrim", T::Real)})),
        blockTableSql("ChannelBusSend",
                      blockColumns({"busId"}, {valueColumn("gainInAuxMode", T::Real),
                                               valueColumn("sendPosition", T::Integer),
                                               valueColumn("enabledInAuxMode", T::Boolean),
                                               valueColumn("enabledInGroupMode", T::Boolean),
                                               valueColumn("panLinked", T::Boolean)})),
    };
    std::vector<MigrationStep> steps;
    steps.reserve(texts.size());
    // The reference is non-const so that std::move really moves the text; from a const string it
    // would copy. The strings in texts are not read again.
    for (std::string &text : texts)
        steps.push_back(MigrationStep{std::move(text), {}});
    return steps;
}

// i1 has to stay the first entry, because the baseline runs one step of this list ahead of the
// first socket indexes. Its uniqueness also serves the block tables: SQLite needs the parent
// columns of a foreign key to be a primary key or to have a unique index, and otherwise reports a
// foreign key mismatch on writes when enforcement is on.
std::vector<MigrationStep> channelCreateIndexSteps()
{
    // Pan, EqualiserBand, Passband and DynamicProcessor get both a snapshot index and a channel
    // key index, while ChannelBusSend gets only the snapshot one. Index names are shared by a
    // whole SQLite database, so a new name must differ from those in SocketTables.cpp too.
    std::vector<std::string> texts = {
        indexSql("i1", "Channel", true, {"snapshotId", "channelNumber", "type"}),
        snapshotIndexSql("cbs2", "ChannelBusSend"),
        snapshotIndexSql("pan1", "Pan"),
        channelKeyIndexSql("pan2", "Pan"),
        channelKeyIndexSql("equaliser1", "Equaliser"),
        snapshotIndexSql("equaliserband1", "EqualiserBand"),
        channelKeyIndexSql("equaliserband2", "EqualiserBand"),
        snapshotIndexSql("passband1", "Passband"),
        channelKeyIndexSql("passband2", "Passband"),
        channelKeyIndexSql("input1", "Input"),
        channelKeyIndexSql("valvix1", "Valvix"),
        channelKeyIndexSql("output1", "Output"),
        channelKeyIndexSql("dynamics1", "Dynamics"),
        snapshotIndexSql("dynamicsproc1", "DynamicProcessor"),
        channelKeyIndexSql("dynamicsproc2", "DynamicProcessor"),
        channelKeyIndexSql("insertdata1", "InsertData"),
    };
    std::vector<MigrationStep> steps;
    steps.reserve(texts.size());
    for (std::string &text : texts)
        steps.push_back(MigrationStep{std::move(text), {}});
    return steps;
}

std::vector<MigrationStep> channelTableSteps()
{
    // Tables go first because CREATE INDEX fails when its table does not exist. The result has 12
    // + 16 = 28 steps.
    std::vector<MigrationStep> steps = channelCreateTableSteps();
    // The temporary list lives until the loop ends, so its steps can be moved out.
    for (MigrationStep &step : channelCreateIndexSteps())
        steps.push_back(std::move(step));
    return steps;
}

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
