#include "ChannelTables.h"

#include "database/ColumnDefinition.h"
#include "database/CreateIndexStatement.h"
#include "database/CreateTableStatement.h"
#include "database/IndexColumn.h"

#include <initializer_list>

namespace Orvenna {
namespace Database {
namespace Schema84 {

namespace {

constexpr const char* channelReference =
    "FOREIGN KEY(snapshotId, channelNumber, channelType) "
    "REFERENCES Channel(snapshotId, channelNumber, type) ON DELETE CASCADE";

ColumnDefinition idColumn()
{
    ColumnDefinition column;
    column.name = "id";
    column.type = ColumnType::Integer;
    column.primaryKey = true;
    column.notNull = true;
    return column;
}

ColumnDefinition keyColumn(const char* name)
{
    ColumnDefinition column;
    column.name = name;
    column.type = ColumnType::Integer;
    return column;
}

ColumnDefinition valueColumn(const char* name, ColumnType type, const char* defaultValue = nullptr)
{
    ColumnDefinition column;
    column.name = name;
    column.type = type;
    column.savedTwin = true;
    column.defaultValue = defaultValue;
    return column;
}

// The columns of a block table: id, the channel key, any further keys, then the values.
std::vector<ColumnDefinition> blockColumns(std::initializer_list<const char*> extraKeys,
                                           std::initializer_list<ColumnDefinition> values)
{
    std::vector<ColumnDefinition> columns;
    columns.push_back(idColumn());
    columns.push_back(keyColumn("snapshotId"));
    columns.push_back(keyColumn("channelNumber"));
    columns.push_back(keyColumn("channelType"));
    for (const char* key : extraKeys)
        columns.push_back(keyColumn(key));
    columns.insert(columns.end(), values);
    return columns;
}

// Links the columns into a chain and renders the statement.
std::string tableSql(const char* table, std::vector<ColumnDefinition>& columns,
                     const char* tableConstraint)
{
    for (std::size_t i = 1; i < columns.size(); ++i)
        columns[i].previous = &columns[i - 1];
    CreateTableStatement statement;
    statement.table = table;
    statement.lastColumn = columns.empty() ? nullptr : &columns.back();
    statement.tableConstraint = tableConstraint;
    return statement.toSql();
}

std::string blockTableSql(const char* table, std::vector<ColumnDefinition> columns)
{
    return tableSql(table, columns, channelReference);
}

std::string channelSql()
{
    using T = ColumnType;
    std::vector<ColumnDefinition> columns;
    columns.push_back(idColumn());
    ColumnDefinition snapshot = keyColumn("snapshotId");
    snapshot.referencedTable = "Snapshot";
    snapshot.referencedColumns = "id";
    snapshot.cascadeOnDelete = true;
    columns.push_back(snapshot);
    columns.push_back(keyColumn("channelNumber"));
    columns.push_back(keyColumn("type"));
    columns.push_back(valueColumn("name", T::Text));
    columns.push_back(valueColumn("stereo", T::Boolean));
    columns.push_back(valueColumn("busMode", T::Integer));
    columns.push_back(valueColumn("gain", T::Real));
    columns.push_back(valueColumn("mute", T::Boolean));
    columns.push_back(valueColumn("controlGroupMemberIds", T::Text));
    columns.push_back(valueColumn("soloTargetBus", T::Integer));
    columns.push_back(valueColumn("soloMode", T::Integer));
    columns.push_back(valueColumn("preFaderListenEnabled", T::Boolean));
    columns.push_back(valueColumn("controlGroupControlMode", T::Integer, "0"));
    columns.push_back(valueColumn("gangId", T::Integer, "0"));
    columns.push_back(valueColumn("eqDynamicsOrder", T::Integer, "0"));
    ColumnDefinition crossfade = valueColumn("faderCrossfade", T::Integer, "0");
    crossfade.savedTwin = false;
    columns.push_back(crossfade);
    return tableSql("Channel", columns, nullptr);
}

std::string indexSql(const char* index, const char* table, bool unique,
                     std::initializer_list<const char*> names)
{
    std::vector<IndexColumn> earlier;
    std::vector<const char*> all(names);
    earlier.reserve(all.size());
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        IndexColumn column;
        column.name = all[i];
        column.previous = earlier.empty() ? nullptr : &earlier.back();
        earlier.push_back(column);
    }
    CreateIndexStatement statement;
    statement.index = index;
    statement.table = table;
    statement.unique = unique;
    statement.lastColumn = all.empty() ? nullptr : all.back();
    statement.previousColumns = earlier.empty() ? nullptr : &earlier.back();
    return statement.toSql();
}

std::string channelKeyIndexSql(const char* index, const char* table)
{
    return indexSql(index, table, false, {"snapshotId", "channelNumber", "channelType"});
}

std::string snapshotIndexSql(const char* index, const char* table)
{
    return indexSql(index, table, false, {"snapshotId"});
}

} // namespace

std::vector<MigrationStep> channelCreateTableSteps()
{
    using T = ColumnType;
    std::vector<std::string> texts = {
        channelSql(),
        blockTableSql("Pan", {idColumn(), keyColumn("snapshotId"), keyColumn("parentId"),
                              keyColumn("channelNumber"), keyColumn("channelType"),
                              keyColumn("panType"), valueColumn("balance", T::Real)}),
        blockTableSql("Equaliser", blockColumns({}, {valueColumn("enabled", T::Boolean)})),
        blockTableSql("EqualiserBand",
                      blockColumns({"bandNumber"},
                                   {valueColumn("name", T::Text), valueColumn("gain", T::Real),
                                    valueColumn("frequency", T::Integer),
                                    valueColumn("qvalue", T::Real),
                                    valueColumn("bandType", T::Integer)})),
        blockTableSql("Passband",
                      blockColumns({"passbandType"},
                                   {valueColumn("highPassEnabled", T::Boolean),
                                    valueColumn("highPassFrequency", T::Real),
                                    valueColumn("lowPassEnabled", T::Boolean),
                                    valueColumn("lowPassFrequency", T::Real)})),
        blockTableSql("Input",
                      blockColumns({}, {valueColumn("trim", T::Real),
                                        valueColumn("gainTrackingEnabled", T::Boolean),
                                        valueColumn("delay", T::Real),
                                        valueColumn("delayEnabled", T::Boolean),
                                        valueColumn("balance", T::Real),
                                        valueColumn("width", T::Real),
                                        valueColumn("polarity", T::Integer)})),
        blockTableSql("Valvix",
                      blockColumns({}, {valueColumn("bias", T::Integer),
                                        valueColumn("drive", T::Real),
                                        valueColumn("enabled", T::Boolean)})),
        blockTableSql("Output", blockColumns({}, {valueColumn("trim", T::Real)})),
        blockTableSql("Dynamics",
                      blockColumns({"dynamicsType"},
                                   {valueColumn("enabled", T::Boolean),
                                    valueColumn("mode", T::Integer),
                                    valueColumn("sideChainEnabled", T::Boolean)})),
        blockTableSql("DynamicProcessor",
                      blockColumns({"dynamicsType", "processorNumber"},
                                   {valueColumn("gain", T::Real), valueColumn("range", T::Real),
                                    valueColumn("threashold", T::Real),
                                    valueColumn("knee", T::Integer),
                                    valueColumn("ratio", T::Real), valueColumn("attack", T::Real),
                                    valueColumn("release", T::Real),
                                    valueColumn("hold", T::Real)})),
        blockTableSql("InsertData",
                      blockColumns({"insertType"},
                                   {valueColumn("enabled", T::Boolean),
                                    valueColumn("sendTrim", T::Real),
                                    valueColumn("returnTrim", T::Real)})),
        blockTableSql("ChannelBusSend",
                      blockColumns({"busId"},
                                   {valueColumn("gainInAuxMode", T::Real),
                                    valueColumn("sendPosition", T::Integer),
                                    valueColumn("enabledInAuxMode", T::Boolean),
                                    valueColumn("enabledInGroupMode", T::Boolean),
                                    valueColumn("panLinked", T::Boolean)})),
    };
    std::vector<MigrationStep> steps;
    steps.reserve(texts.size());
    for (std::string& text : texts)
        steps.push_back(MigrationStep{std::move(text), {}});
    return steps;
}

std::vector<MigrationStep> channelCreateIndexSteps()
{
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
    for (std::string& text : texts)
        steps.push_back(MigrationStep{std::move(text), {}});
    return steps;
}

std::vector<MigrationStep> channelTableSteps()
{
    std::vector<MigrationStep> steps = channelCreateTableSteps();
    for (MigrationStep& step : channelCreateIndexSteps())
        steps.push_back(std::move(step));
    return steps;
}

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
