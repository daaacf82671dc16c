/*
 * Builds the SQL for sockets, matrix bus sends, graphic equalisers and effects as one list of 13
 * steps, six tables followed by seven indexes. The helpers produce the texts, which are collected
 * in order and then moved into steps. Unlike the channel steps, tables and indexes share a single
 * list, so the version 84 baseline cuts it by position and depends on this order. The text for
 * Effect has its own function because it is also used outside the list.
 */
#include "database/schema84/SocketTables.h"

#include "database/schema/IndexDefinition.h"
#include "database/schema/TableDefinition.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Orvenna {
namespace Database {
namespace Schema84 {

namespace {

// Values for ColumnSpec's third field. In the tables below key goes to the columns that tell rows
// apart and twin to the values stored beside them: MatrixBusSend has three key columns and two
// twin ones.
constexpr bool twin = true;
constexpr bool key = false;

// Passes no table-level constraint, so references come only from the fifth field of single
// columns, as in snapshotIdColumn.
std::string tableSql(const char *table, const std::vector<ColumnSpec> &columns)
{
    return TableDefinition(table, columns).createStatement().toSql();
}

// Leaves the unique argument to IndexDefinition's default, where the helper of the same name in
// ChannelTables.cpp passes it each time.
std::string indexSql(const char *index, const char *table, std::initializer_list<const char *> columns)
{
    return IndexDefinition(index, table, columns).createStatement().toSql();
}

// Used by all six tables, so a change here alters each of them; socketIdColumn is used by
// SenderSocket and ReceiverSocket alone.
const ColumnSpec snapshotIdColumn{"snapshotId", ColumnType::Integer, key, nullptr, "Snapshot"};
const ColumnSpec socketIdColumn{"socketId", ColumnType::Integer, key, nullptr, "SocketInfo"};

} // namespace

// Shared by the list below and by the step that rebuilds the table, so an edit to these 23 columns
// reaches both.
std::string effectTableSql()
{
    const ColumnType integer = ColumnType::Integer;
    const ColumnType boolean = ColumnType::Boolean;
    const ColumnType real = ColumnType::Real;

    // highPassFrequency and lowPassFrequency are integers here, while Passband in
    // ChannelTables.cpp has columns of the same names as reals.
    return tableSql("Effect", {snapshotIdColumn,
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
    // SenderSocket and ReceiverSocket must stay at positions 0 and 1, the slice that the baseline
    // runs before the channel tables.
    sql.push_back(tableSql("SenderSocket", {snapshotIdColumn,
                                            socketIdColumn,
                                            {"trim", real, twin, nullptr, nullptr},
                                            {"phantomPower", boolean, twin, nullptr, nullptr},
                                            {"gain", real, twin, nullptr, nullptr},
                                            {"sampleRateConvert", boolean, twin, nullptr, nullptr},
                                            {"frequency", integer, twin, nullptr, nullptr},
                                            {"padEnabled", boolean, twin, nullptr, nullptr},
                                            {"socketSwitchedToMic", boolean, twin, "0", nullptr}}));
    // routedSocketId names no referenced table, so unlike socketId it is not tied to SocketInfo by
    // the schema.
    sql.push_back(
        tableSql("ReceiverSocket",
                 {snapshotIdColumn, socketIdColumn, {"routedSocketId", integer, twin, nullptr, nullptr}}));
    sql.push_back(tableSql("MatrixBusSend", {snapshotIdColumn,
                                             {"matrixInputNumber", integer, key, nullptr, nullptr},
                                             {"matrixBusId", integer, key, nullptr, nullptr},
                                             {"enabled", boolean, twin, nullptr, nullptr},
                                             {"gain", real, twin, nullptr, nullptr}}));
    sql.push_back(tableSql("GraphicEqualiser", {snapshotIdColumn,
                                                {"equaliserNumber", integer, key, nullptr, nullptr},
                                                {"outputTrim", real, twin, nullptr, nullptr},
                                                {"enabled", boolean, twin, nullptr, nullptr},
                                                {"gangId", integer, twin, "0", nullptr}}));
    // Bands refer to Snapshot only. Their equaliserNumber matches a GraphicEqualiser row by value,
    // with no foreign key between the two tables.
    sql.push_back(tableSql("GraphicEqualiserBand", {snapshotIdColumn,
                                                    {"equaliserNumber", integer, key, nullptr, nullptr},
                                                    {"bandNumber", integer, key, nullptr, nullptr},
                                                    {"gain", real, twin, nullptr, nullptr}}));
    // Last of the tables, at position 5; a table added after it means raising socketTableCount in
    // the baseline.
    sql.push_back(effectTableSql());

    // The indexes start at position 6, after the tables they name. The baseline runs the first two
    // right after i1 and the other five after the remaining channel indexes.
    sql.push_back(indexSql("sendersocket1", "SenderSocket", {"snapshotId"}));
    sql.push_back(indexSql("receiversocket1", "ReceiverSocket", {"snapshotId"}));
    sql.push_back(indexSql("matrixbussend1", "MatrixBusSend", {"snapshotId"}));
    sql.push_back(indexSql("geq1", "GraphicEqualiser", {"snapshotId"}));
    sql.push_back(indexSql("geqband1", "GraphicEqualiserBand", {"snapshotId"}));
    // Starts with snapshotId as geqband1 does and adds equaliserNumber, so SQLite can go straight
    // to the bands of one equaliser in one snapshot.
    sql.push_back(indexSql("geqband2", "GraphicEqualiserBand", {"snapshotId", "equaliserNumber"}));
    sql.push_back(indexSql("effect1", "Effect", {"snapshotId"}));

    std::vector<MigrationStep> steps;
    steps.reserve(sql.size());
    // Nothing reads sql after this loop, so its strings can be moved out.
    for (std::string &text : sql)
        steps.push_back(MigrationStep{std::move(text), {}});
    return steps;
}

} // namespace Schema84
} // namespace Database
} // namespace Orvenna
