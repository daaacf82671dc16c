#include "SocketTables.h"

#include "database/ColumnDefinition.h"
#include "database/CreateIndexStatement.h"
#include "database/CreateTableStatement.h"
#include "database/IndexColumn.h"

#include <initializer_list>
#include <string>

namespace Orvenna {
namespace Database {
namespace Schema84 {

namespace {

struct Column
{
    const char* name;
    ColumnType type;
    bool twin;
    const char* defaultValue;
    const char* referencedTable;
};

constexpr bool twin = true;
constexpr bool key = false;

// The table with `id` first, then the given columns; references are to (id), cascading.
std::string tableSql(const char* table, std::initializer_list<Column> columns)
{
    std::vector<ColumnDefinition> definitions;
    definitions.reserve(columns.size() + 1);
    ColumnDefinition id;
    id.name = "id";
    id.type = ColumnType::Integer;
    id.primaryKey = true;
    id.notNull = true;
    definitions.push_back(id);
    for (const Column& column : columns) {
        ColumnDefinition definition;
        definition.name = column.name;
        definition.previous = &definitions.back();
        definition.type = column.type;
        definition.savedTwin = column.twin;
        definition.defaultValue = column.defaultValue;
        if (column.referencedTable) {
            definition.referencedTable = column.referencedTable;
            definition.referencedColumns = "id";
            definition.cascadeOnDelete = true;
        }
        definitions.push_back(definition);
    }
    return CreateTableStatement{table, &definitions.back(), nullptr}.toSql();
}

std::string indexSql(const char* index, const char* table, const char* column)
{
    return CreateIndexStatement{index, table, false, column, nullptr}.toSql();
}

std::string indexSql(const char* index, const char* table, const char* first, const char* second)
{
    const IndexColumn firstColumn{first, nullptr};
    return CreateIndexStatement{index, table, false, second, &firstColumn}.toSql();
}

const Column snapshotIdColumn{"snapshotId", ColumnType::Integer, key, nullptr, "Snapshot"};
const Column socketIdColumn{"socketId", ColumnType::Integer, key, nullptr, "SocketInfo"};

} // namespace

std::string effectTableSql()
{
    const ColumnType integer = ColumnType::Integer;
    const ColumnType boolean = ColumnType::Boolean;
    const ColumnType real = ColumnType::Real;

    return tableSql("Effect",
                    {snapshotIdColumn,
                     {"effectNumber", integer, key, nullptr, nullptr},
                     {"effectType", integer, twin, nullptr, nullptr},
                     {"dryWetMix", real, twin, nullptr, nullptr},
                     {"decay", real, twin, nullptr, nullptr},
                     {"preDelay", real, twin, nullptr, nullptr},
                     {"highPassFrequency", integer, twin, nullptr, nullptr},
                     {"lowPassFrequency", integer, twin, nullptr, nullptr},
                     {"modulationRate", real, twin, nullptr, nullptr},
                     {"modulationDepth", real, twin, nullptr, nullptr},
                     {"earlyReflections", real, twin, nullptr, nullptr},
                     {"damping", real, twin, nullptr, nullptr},
                     {"delay", real, twin, nullptr, nullptr},
                     {"feedback", real, twin, nullptr, nullptr},
                     {"unit", integer, twin, nullptr, nullptr},
                     {"lowFrequency", real, twin, nullptr, nullptr},
                     {"lowDrive", real, twin, nullptr, nullptr},
                     {"midFrequency", real, twin, nullptr, nullptr},
                     {"midDrive", real, twin, nullptr, nullptr},
                     {"highBoost", real, twin, nullptr, nullptr},
                     {"highDrive", real, twin, nullptr, nullptr},
                     {"crossFrequency", real, twin, nullptr, nullptr},
                     {"globalTapTempoEnabled", boolean, twin, nullptr, nullptr}});
}

std::vector<MigrationStep> socketTableSteps()
{
    const ColumnType integer = ColumnType::Integer;
    const ColumnType boolean = ColumnType::Boolean;
    const ColumnType real = ColumnType::Real;

    std::vector<std::string> sql;
    sql.push_back(tableSql("SenderSocket",
                           {snapshotIdColumn,
                            socketIdColumn,
                            {"trim", real, twin, nullptr, nullptr},
                            {"phantomPower", boolean, twin, nullptr, nullptr},
                            {"gain", real, twin, nullptr, nullptr},
                            {"sampleRateConvert", boolean, twin, nullptr, nullptr},
                            {"frequency", integer, twin, nullptr, nullptr},
                            {"padEnabled", boolean, twin, nullptr, nullptr},
                            {"socketSwitchedToMic", boolean, twin, "0", nullptr}}));
    sql.push_back(tableSql("ReceiverSocket",
                           {snapshotIdColumn,
                            socketIdColumn,
                            {"routedSocketId", integer, twin, nullptr, nullptr}}));
    sql.push_back(tableSql("MatrixBusSend",
                           {snapshotIdColumn,
                            {"matrixInputNumber", integer, key, nullptr, nullptr},
                            {"matrixBusId", integer, key, nullptr, nullptr},
                            {"enabled", boolean, twin, nullptr, nullptr},
                            {"gain", real, twin, nullptr, nullptr}}));
    sql.push_back(tableSql("GraphicEqualiser",
                           {snapshotIdColumn,
                            {"equaliserNumber", integer, key, nullptr, nullptr},
                            {"outputTrim", real, twin, nullptr, nullptr},
                            {"enabled", boolean, twin, nullptr, nullptr},
                            {"gangId", integer, twin, "0", nullptr}}));
    sql.push_back(tableSql("GraphicEqualiserBand",
                           {snapshotIdColumn,
                            {"equaliserNumber", integer, key, nullptr, nullptr},
                            {"bandNumber", integer, key, nullptr, nullptr},
                            {"gain", real, twin, nullptr, nullptr}}));
    sql.push_back(effectTableSql());

    sql.push_back(indexSql("sendersocket1", "SenderSocket", "snapshotId"));
    sql.push_back(indexSql("receiversocket1", "ReceiverSocket", "snapshotId"));
    sql.push_back(indexSql("matrixbussend1", "MatrixBusSend", "snapshotId"));
    sql.push_back(indexSql("geq1", "GraphicEqualiser", "snapshotId"));
    sql.push_back(indexSql("geqband1", "GraphicEqualiserBand", "snapshotId"));
    sql.push_back(indexSql("geqband2", "GraphicEqualiserBand", "snapshotId", "equaliserNumber"));
    sql.push_back(indexSql("effect1", "Effect", "snapshotId"));

    std::vector<MigrationStep> steps;
    steps.reserve(sql.size());
    for (std::string& text : sql)
        steps.push_back(MigrationStep{std::move(text), {}});
    return steps;
}

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
