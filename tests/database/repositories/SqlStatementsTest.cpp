/*
 * Pins down the SQL that the repositories produce, word for word. For the first test each table
 * entry builds one record, takes the statements and binders from the repository's static
 * columnMapping() and compares them with the expected texts, parameter counts and bound names,
 * which needs no open database. The expected texts are either written out or put together from
 * column lists by small helpers. The second test builds real repositories and compares the
 * snapshot queries they hand over, where the filter of each view shows.
 */
#include "tests/database/repositories/RepositoryTestSupport.h"

#include "database/IdentityProvider.h"
#include "database/repositories/instances/SqlAutomixerDataRepository.h"
#include "database/repositories/instances/SqlBusChannelRepository.h"
#include "database/repositories/instances/SqlChannelBusSendRepository.h"
#include "database/repositories/instances/SqlControlGroupChannelRepository.h"
#include "database/repositories/instances/SqlDynamicsProcessorDataRepository.h"
#include "database/repositories/instances/SqlEffectRepository.h"
#include "database/repositories/instances/SqlEqualiserBandRepository.h"
#include "database/repositories/instances/SqlEqualiserRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserBandRepository.h"
#include "database/repositories/instances/SqlGraphicEqualiserRepository.h"
#include "database/repositories/instances/SqlInputChannelRepository.h"
#include "database/repositories/instances/SqlInputRepository.h"
#include "database/repositories/instances/SqlInsertRepository.h"
#include "database/repositories/instances/SqlKeyedDynamicsRepository.h"
#include "database/repositories/instances/SqlMatrixBusSendRepository.h"
#include "database/repositories/instances/SqlMultiBandDynamicsRepository.h"
#include "database/repositories/instances/SqlOutputRepository.h"
#include "database/repositories/instances/SqlPanRepository.h"
#include "database/repositories/instances/SqlPassbandRepository.h"
#include "database/repositories/instances/SqlReceiverSocketRepository.h"
#include "database/repositories/instances/SqlSenderSocketRepository.h"
#include "database/repositories/instances/SqlSoloChannelRepository.h"
#include "database/repositories/instances/SqlValvixRepository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace OrvennaDatabase;

namespace {

// What a mapping produces for one record, copied into plain strings and counts so that the
// definition and its binders can go once textsOf() returns.
struct Texts
{
    // Compared only within the SELECT text; the INSERT and UPDATE cases carry the table name in
    // their expected strings.
    std::string table;
    std::string select;
    std::string insert;
    std::string update;
    // The count the binder itself reports, kept apart from the names it binds below so that the
    // two can be checked independently.
    std::size_t insertParameters;
    std::size_t updateParameters;
    // Parameter names actually bound for a record, INSERT then UPDATE.
    std::vector<std::string> boundInsert;
    std::vector<std::string> boundUpdate;
};

// Takes just the names, in binding order. They include the leading colon, as in ":gain_saved",
// which is the form parametersIn() cuts from a statement.
std::vector<std::string> names(const Orvenna::Database::SqLiteBindings &bindings)
{
    std::vector<std::string> result;
    for (const auto &parameter : bindings.parameters())
        result.push_back(parameter.first);
    return result;
}

// Repository cannot be deduced and is given by the caller, while Record follows from the argument.
// The mapping is static, so no repository object, identity provider or database is needed.
template <typename Repository, typename Record> Texts textsOf(const Record &record)
{
    const auto definition = Repository::columnMapping();
    // The values fill Texts by position. Neighbouring members share a type, so swapping two of
    // these lines, such as the two counts, would still compile and mix up INSERT and UPDATE.
    return {definition.tableName,
            definition.selectStatement,
            definition.insertStatement,
            definition.updateStatement,
            definition.insertBinder->parameterCount(),
            definition.updateBinder->parameterCount(),
            names(definition.insertBinder->bind(record)),
            names(definition.updateBinder->bind(record))};
}

// The ":name" parameters of a statement text, in order.
std::vector<std::string> parametersIn(const std::string &sql)
{
    std::vector<std::string> result;
    // The search goes on just behind the last colon, which is enough because a name holds no colon
    // itself. A statement without parameters gives an empty list.
    for (std::size_t at = sql.find(':'); at != std::string::npos; at = sql.find(':', at + 1)) {
        std::size_t end = at + 1;
        // The underscore belongs to the name: without it ":gain_saved" would be cut to ":gain" and
        // look like a repeat of the current value. The cast is needed because isalnum() is
        // undefined for negative char values.
        while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_'))
            ++end;
        // The colon at position at is kept, so "WHERE id = :id" yields ":id".
        result.push_back(sql.substr(at, end - at));
    }
    return result;
}

// Each column followed by its twin C_saved.
std::vector<std::string> withTwins(const std::vector<std::string> &columns)
{
    // The twin comes straight after its column, the order in which the mappings write them: "mode"
    // and "enabled" become mode, mode_saved, enabled, enabled_saved.
    std::vector<std::string> result;
    for (const std::string &column : columns) {
        result.push_back(column);
        result.push_back(column + "_saved");
    }
    return result;
}

// Writes the format once per column, with each capital C in it standing for the column name, and
// puts commas between the items. The format "C = :C" with the columns gain and mute gives "gain =
// :gain, mute = :mute". An empty list gives an empty text.
std::string joined(const std::vector<std::string> &columns, const std::string &format)
{
    std::string result;
    for (const std::string &column : columns) {
        // The result is empty only before the first item, so no comma leads the list and none
        // trails it.
        if (!result.empty())
            result += ", ";
        std::string item = format;
        // The next search starts behind the inserted name, because a name can contain a capital C
        // itself. With faderCrossfade, 14 characters long, the first C at 0 is replaced and the
        // search resumes at 14, finding the placeholder at 18. Starting again at 0 would hit the C
        // of Crossfade and never come to an end.
        for (std::size_t at = item.find('C'); at != std::string::npos;
             at = item.find('C', at + column.size()))
            item.replace(at, 1, column);
        result += item;
    }
    return result;
}

// The texts of a table whose INSERT names the keys, then the values, in the given order and every value
// by the parameter of the same name.
std::string insertOf(const std::string &table, std::vector<std::string> columns,
                     const std::vector<std::string> &values = {})
{
    // The columns are taken by value, so the values can be appended here without touching the
    // caller's list. Keys have to come first, as in the mapped statements.
    columns.insert(columns.end(), values.begin(), values.end());
    // The same list is written twice, so column and parameter always stand at the same place: id
    // and gain give "(id, gain) VALUES (:id, :gain)".
    return "INSERT INTO " + table + " (" + joined(columns, "C") + ") VALUES (" + joined(columns, ":C") + ")";
}

// Takes the value columns alone. The keys of a row are not updated; id appears only in the
// condition, which makes the parameter count of an UPDATE one more than its number of value
// columns.
std::string updateOf(const std::string &table, const std::vector<std::string> &values)
{
    return "UPDATE " + table + " SET " + joined(values, "C = :C") + " WHERE id = :id";
}

// One line of the table: how to get the actual texts, and what they must be. The counts are
// written as numbers, not computed from the lists, so a column lost from both a list and its
// mapping still shows.
struct StatementCase
{
    // Becomes part of the test name, so it has to be unique and made of letters, digits or
    // underscores. The table name would not do, since several views share Channel and Dynamics.
    const char *name;
    // A function and not a finished Texts, so that the mapping is built when the test runs and not
    // while the table is being initialised.
    std::function<Texts()> texts;
    std::string insert;
    std::string update;
    std::size_t insertParameters;
    std::size_t updateParameters;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it the
// struct would show up as a dump of its bytes.
void PrintTo(const StatementCase &value, std::ostream *out)
{
    *out << value.name;
}

class StatementTextTest : public ::testing::TestWithParam<StatementCase>
{
};

// The texts are compared exactly, order included, while the bound names are compared as sorted
// lists, since named parameters may be bound in any order. EXPECT is used throughout so that one
// run shows every difference of a case.
TEST_P(StatementTextTest, TextsAndParametersAreTheTableContract)
{
    const StatementCase &expected = GetParam();
    const Texts texts = expected.texts();

    EXPECT_EQ(texts.insert, expected.insert);
    EXPECT_EQ(texts.update, expected.update);
    // The mapping's SELECT carries no condition; the snapshot id and the filter of a view are
    // added when a snapshot is loaded, as LoadStatementTest shows.
    EXPECT_EQ(texts.select, "SELECT * FROM " + texts.table);
    // Equal to the number of columns in the INSERT, keys included: ReceiverSocket has three keys
    // and two values, so 5, and its UPDATE has two values and the id, so 3.
    EXPECT_EQ(texts.insertParameters, expected.insertParameters);
    EXPECT_EQ(texts.updateParameters, expected.updateParameters);

    // The binders bind exactly the parameters the texts name, each once.
    auto sorted = [](std::vector<std::string> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    // A name missing from the binder would leave a parameter of the statement without a value, and
    // an extra one would have no place to go. Either makes the lists differ.
    EXPECT_EQ(sorted(texts.boundInsert), sorted(parametersIn(texts.insert)));
    EXPECT_EQ(sorted(texts.boundUpdate), sorted(parametersIn(texts.update)));
    // A name repeated in both the text and the binder would pass the comparison above. The set
    // drops repeats, so its size would then be smaller than that of the list.
    EXPECT_EQ(std::set<std::string>(texts.boundInsert.begin(), texts.boundInsert.end()).size(),
              texts.boundInsert.size());
}

// Value columns of the channel and block tables, in the order their statements name them.
const std::vector<std::string> channelValues = std::vector<std::string>{"automixerWeight",
                                                                        "automixerWeight_saved",
                                                                        "automixerMode",
                                                                        "automixerMode_saved",
                                                                        "eqDynamicsOrder",
                                                                        "eqDynamicsOrder_saved",
                                                                        "soloTargetBus",
                                                                        "soloTargetBus_saved",
                                                                        "controlGroupMemberIds",
                                                                        "controlGroupMemberIds_saved",
                                                                        "gangId",
                                                                        "gangId_saved",
                                                                        "mute",
                                                                        "mute_saved",
                                                                        "faderCrossfade",
                                                                        "gain",
                                                                        "gain_saved",
                                                                        "stereoMode",
                                                                        "stereoMode_saved",
                                                                        "name",
                                                                        "name_saved"};
// Spelled out and not passed through withTwins(), because faderCrossfade has no saved twin. Eight
// pairs and that one column make 17 entries, hence 21 parameters with the four keys and 18 in the
// UPDATE.
const std::vector<std::string> busValues = std::vector<std::string>{"eqDynamicsOrder",
                                                                    "eqDynamicsOrder_saved",
                                                                    "soloTargetBus",
                                                                    "soloTargetBus_saved",
                                                                    "busMode",
                                                                    "busMode_saved",
                                                                    "gangId",
                                                                    "gangId_saved",
                                                                    "mute",
                                                                    "mute_saved",
                                                                    "faderCrossfade",
                                                                    "gain",
                                                                    "gain_saved",
                                                                    "stereoMode",
                                                                    "stereoMode_saved",
                                                                    "name",
                                                                    "name_saved"};
// Six pairs and the single faderCrossfade, 13 entries. With four keys the INSERT has 17
// parameters, and the UPDATE has 14.
const std::vector<std::string> groupValues = std::vector<std::string>{"controlGroupControlMode",
                                                                      "controlGroupControlMode_saved",
                                                                      "controlGroupMemberIds",
                                                                      "controlGroupMemberIds_saved",
                                                                      "mute",
                                                                      "mute_saved",
                                                                      "faderCrossfade",
                                                                      "gain",
                                                                      "gain_saved",
                                                                      "stereoMode",
                                                                      "stereoMode_saved",
                                                                      "name",
                                                                      "name_saved"};
// Unlike the other three views of Channel, this one maps no faderCrossfade, so all its columns
// come in pairs and withTwins() can build the list.
const std::vector<std::string> soloValues =
    withTwins({"eqDynamicsOrder", "preFaderListenEnabled", "soloMode", "mute", "gain", "stereoMode", "name"});
const std::vector<std::string> inputValues =
    withTwins({"polarity", "width", "balance", "delayEnabled", "delay", "trim", "gainTrackingEnabled"});
// Eleven columns, 22 entries with their twins. Five keys bring the INSERT to 27 parameters.
const std::vector<std::string> bandValues =
    withTwins({"dynamicsRelease", "dynamicsAttack", "dynamicsRatio", "dynamicsThreshold", "dynamicsMode",
               "dynamicsEnabled", "bandType", "qvalue", "frequency", "gain", "name"});
const std::vector<std::string> sendValues =
    withTwins({"panLinked", "sendPosition", "enabledInGroupMode", "enabledInAuxMode", "gainInAuxMode"});
// The order is that of the mapping and part of what is checked, so a new column has to be put at
// the place where the statement names it. 31 columns give 62 entries, then 65 parameters with
// three keys and 63 for the UPDATE.
const std::vector<std::string> effectValues = withTwins({"offset",
                                                         "spread",
                                                         "ramp",
                                                         "echoes",
                                                         "width",
                                                         "modulationShape",
                                                         "leftModulationDepth",
                                                         "leftModulationRate",
                                                         "rightDelay",
                                                         "leftDelay",
                                                         "crossFrequency",
                                                         "highDrive",
                                                         "highBoost",
                                                         "midDrive",
                                                         "midFrequency",
                                                         "lowDrive",
                                                         "lowFrequency",
                                                         "globalTapTempoEnabled",
                                                         "unit",
                                                         "feedback",
                                                         "delay",
                                                         "damping",
                                                         "earlyReflections",
                                                         "modulationDepth",
                                                         "modulationRate",
                                                         "lowPassFrequency",
                                                         "highPassFrequency",
                                                         "preDelay",
                                                         "decay",
                                                         "dryWetMix",
                                                         "effectType"});

// The lists above must be defined before this table: objects of one source file are initialised in
// the order of their definitions, and insertOf() and updateOf() read the lists at once. The
// numbers handed to the records are arbitrary, since only parameter names are compared and not
// bound values. A case with written-out texts and one built by the helpers are checked in the same
// way.
const StatementCase statementCases[] = {
    {"ReceiverSocket", [] { return textsOf<SqlReceiverSocketRepository>(SqlReceiverSocketData(1, 2, 3)); },
     "INSERT INTO ReceiverSocket (id, socketId, snapshotId, routedSocketId, routedSocketId_saved) VALUES "
     "(:id, "
     ":socketId, :snapshotId, :routedSocketId, :routedSocketId_saved)",
     "UPDATE ReceiverSocket SET routedSocketId = :routedSocketId, routedSocketId_saved = "
     ":routedSocketId_saved "
     "WHERE id = :id",
     5, 3},
    {"SenderSocket", [] { return textsOf<SqlSenderSocketRepository>(SqlSenderSocketData(1, 2, 3)); },
     "INSERT INTO SenderSocket (id, socketId, snapshotId, socketSwitchedToMic, socketSwitchedToMic_saved, "
     "padEnabled, padEnabled_saved, frequency, frequency_saved, sampleRateConvert, sampleRateConvert_saved, "
     "gain, "
     "gain_saved, trim, trim_saved, phantomPower, phantomPower_saved) VALUES (:id, :socketId, :snapshotId, "
     ":socketSwitchedToMic, :socketSwitchedToMic_saved, :padEnabled, :padEnabled_saved, :frequency, "
     ":frequency_saved, :sampleRateConvert, :sampleRateConvert_saved, :gain, :gain_saved, :trim, "
     ":trim_saved, "
     ":phantomPower, :phantomPower_saved)",
     "UPDATE SenderSocket SET socketSwitchedToMic = :socketSwitchedToMic, socketSwitchedToMic_saved = "
     ":socketSwitchedToMic_saved, padEnabled = :padEnabled, padEnabled_saved = :padEnabled_saved, frequency "
     "= "
     ":frequency, frequency_saved = :frequency_saved, sampleRateConvert = :sampleRateConvert, "
     "sampleRateConvert_saved = :sampleRateConvert_saved, gain = :gain, gain_saved = :gain_saved, trim = "
     ":trim, "
     "trim_saved = :trim_saved, phantomPower = :phantomPower, phantomPower_saved = :phantomPower_saved WHERE "
     "id = "
     ":id",
     17, 15},
    {"Valvix",
     [] { return textsOf<SqlValvixRepository>(SqlValvixData(1, 2, 3, OrvennaCore::InputChannelType)); },
     "INSERT INTO Valvix (id, channelType, channelNumber, snapshotId, drive, drive_saved, bias, bias_saved, "
     "enabled, enabled_saved) VALUES (:id, :channelType, :channelNumber, :snapshotId, :drive, :drive_saved, "
     ":bias, :bias_saved, :enabled, :enabled_saved)",
     "UPDATE Valvix SET drive = :drive, drive_saved = :drive_saved, bias = :bias, bias_saved = :bias_saved, "
     "enabled = :enabled, enabled_saved = :enabled_saved WHERE id = :id",
     10, 7},
    {"Output",
     [] { return textsOf<SqlOutputRepository>(SqlOutputData(1, 2, 3, OrvennaCore::InputChannelType)); },
     "INSERT INTO Output (id, channelType, channelNumber, snapshotId, position, position_saved, trim, "
     "trim_saved) "
     "VALUES (:id, :channelType, :channelNumber, :snapshotId, :position, :position_saved, :trim, "
     ":trim_saved)",
     "UPDATE Output SET position = :position, position_saved = :position_saved, trim = :trim, trim_saved = "
     ":trim_saved WHERE id = :id",
     8, 5},
    {"Passband",
     [] {
         return textsOf<SqlPassbandRepository>(
             SqlPassbandData(1, 2, 3, OrvennaCore::InputChannelType, OrvennaCore::PassbandType(0)));
     },
     "INSERT INTO Passband (id, passbandType, channelType, channelNumber, snapshotId, lowPassFrequency, "
     "lowPassFrequency_saved, lowPassEnabled, lowPassEnabled_saved, highPassFrequency, "
     "highPassFrequency_saved, "
     "highPassEnabled, highPassEnabled_saved) VALUES (:id, :passbandType, :channelType, :channelNumber, "
     ":snapshotId, :lowPassFrequency, :lowPassFrequency_saved, :lowPassEnabled, :lowPassEnabled_saved, "
     ":highPassFrequency, :highPassFrequency_saved, :highPassEnabled, :highPassEnabled_saved)",
     "UPDATE Passband SET lowPassFrequency = :lowPassFrequency, lowPassFrequency_saved = "
     ":lowPassFrequency_saved, "
     "lowPassEnabled = :lowPassEnabled, lowPassEnabled_saved = :lowPassEnabled_saved, highPassFrequency = "
     ":highPassFrequency, highPassFrequency_saved = :highPassFrequency_saved, highPassEnabled = "
     ":highPassEnabled, "
     "highPassEnabled_saved = :highPassEnabled_saved WHERE id = :id",
     13, 9},
    {"DynamicProcessor",
     [] {
         // Column names are compared letter for letter, threashold included, so the spelling here
         // must follow the mapping and the table.
         return textsOf<SqlDynamicsProcessorDataRepository>(SqlDynamicsProcessorData(
             1, 2, 3, OrvennaCore::InputChannelType, OrvennaCore::DynamicsType(1), 4));
     },
     "INSERT INTO DynamicProcessor (id, processorNumber, dynamicsType, channelType, channelNumber, "
     "snapshotId, "
     "hold, hold_saved, release, release_saved, attack, attack_saved, ratio, ratio_saved, knee, knee_saved, "
     "threashold, threashold_saved, range, range_saved, gain, gain_saved) VALUES (:id, :processorNumber, "
     ":dynamicsType, :channelType, :channelNumber, :snapshotId, :hold, :hold_saved, :release, "
     ":release_saved, "
     ":attack, :attack_saved, :ratio, :ratio_saved, :knee, :knee_saved, :threashold, :threashold_saved, "
     ":range, "
     ":range_saved, :gain, :gain_saved)",
     "UPDATE DynamicProcessor SET hold = :hold, hold_saved = :hold_saved, release = :release, release_saved "
     "= "
     ":release_saved, attack = :attack, attack_saved = :attack_saved, ratio = :ratio, ratio_saved = "
     ":ratio_saved, knee = :knee, knee_saved = :knee_saved, threashold = :threashold, threashold_saved = "
     ":threashold_saved, range = :range, range_saved = :range_saved, gain = :gain, gain_saved = :gain_saved "
     "WHERE "
     "id = :id",
     22, 17},
    {"InsertData",
     [] {
         return textsOf<SqlInsertRepository>(
             SqlInsertData(1, 2, 3, OrvennaCore::InputChannelType, OrvennaCore::InsertType(1)));
     },
     "INSERT INTO InsertData (id, insertType, channelType, channelNumber, snapshotId, returnTrim, "
     "returnTrim_saved, sendTrim, sendTrim_saved, enabled, enabled_saved) VALUES (:id, :insertType, "
     ":channelType, :channelNumber, :snapshotId, :returnTrim, :returnTrim_saved, :sendTrim, :sendTrim_saved, "
     ":enabled, :enabled_saved)",
     "UPDATE InsertData SET returnTrim = :returnTrim, returnTrim_saved = :returnTrim_saved, sendTrim = "
     ":sendTrim, sendTrim_saved = :sendTrim_saved, enabled = :enabled, enabled_saved = :enabled_saved WHERE "
     "id = "
     ":id",
     11, 7},
    {"MatrixBusSend", [] { return textsOf<SqlMatrixBusSendRepository>(SqlMatrixBusSendData(1, 2, 3, 4)); },
     "INSERT INTO MatrixBusSend (id, matrixBusId, matrixInputNumber, snapshotId, gain, gain_saved, enabled, "
     "enabled_saved) VALUES (:id, :matrixBusId, :matrixInputNumber, :snapshotId, :gain, :gain_saved, "
     ":enabled, "
     ":enabled_saved)",
     "UPDATE MatrixBusSend SET gain = :gain, gain_saved = :gain_saved, enabled = :enabled, enabled_saved = "
     ":enabled_saved WHERE id = :id",
     8, 5},
    {"Equaliser",
     [] { return textsOf<SqlEqualiserRepository>(SqlEqualiserData(1, 2, 3, OrvennaCore::InputChannelType)); },
     "INSERT INTO Equaliser (id, channelType, channelNumber, snapshotId, enabled, enabled_saved) VALUES "
     "(:id, "
     ":channelType, :channelNumber, :snapshotId, :enabled, :enabled_saved)",
     "UPDATE Equaliser SET enabled = :enabled, enabled_saved = :enabled_saved WHERE id = :id", 6, 3},
    {"InputChannel",
     [] {
         return textsOf<SqlInputChannelRepository>(
             SqlInputChannelData(1, 2, 3, OrvennaCore::InputChannelType));
     },
     insertOf("Channel", {"id", "type", "channelNumber", "snapshotId"}, channelValues),
     updateOf("Channel", channelValues), 25, 22},
    {"BusChannel",
     [] {
         // The bus view covers several channel types, but one record is enough: the statements
         // come from the static mapping and do not depend on the type in the record.
         return textsOf<SqlBusChannelRepository>(SqlBusChannelData(1, 2, 3, OrvennaCore::MasterChannelType));
     },
     insertOf("Channel", {"id", "type", "channelNumber", "snapshotId"}, busValues),
     updateOf("Channel", busValues), 21, 18},
    {"ControlGroupChannel",
     [] {
         return textsOf<SqlControlGroupChannelRepository>(
             SqlControlGroupChannelData(1, 2, 3, OrvennaCore::ControlGroupChannelType));
     },
     insertOf("Channel", {"id", "type", "channelNumber", "snapshotId"}, groupValues),
     updateOf("Channel", groupValues), 17, 14},
    {"SoloChannel",
     [] {
         return textsOf<SqlSoloChannelRepository>(SqlSoloChannelData(1, 2, 3, OrvennaCore::SoloChannelType));
     },
     insertOf("Channel", {"id", "type", "channelNumber", "snapshotId"}, soloValues),
     updateOf("Channel", soloValues), 18, 15},
    {"Input",
     [] { return textsOf<SqlInputRepository>(SqlInputData(1, 2, 3, OrvennaCore::InputChannelType)); },
     insertOf("Input", {"id", "channelType", "channelNumber", "snapshotId"}, inputValues),
     updateOf("Input", inputValues), 18, 15},
    {"EqualiserBand",
     [] {
         return textsOf<SqlEqualiserBandRepository>(
             SqlEqualiserBandData(1, 2, 3, OrvennaCore::BusChannelType, 4));
     },
     insertOf("EqualiserBand", {"id", "bandNumber", "channelType", "channelNumber", "snapshotId"},
              bandValues),
     updateOf("EqualiserBand", bandValues), 27, 23},
    {"MultiBandDynamics",
     [] {
         // This view and the keyed one below write to the same table, Dynamics, with different
         // columns. Here two pairs and five keys give 9 parameters.
         return textsOf<SqlMultiBandDynamicsRepository>(SqlMultiBandDynamicsData(
             1, 2, 3, OrvennaCore::InputChannelType, OrvennaCore::MultiBandDynamicsType));
     },
     insertOf("Dynamics", {"id", "dynamicsType", "channelType", "channelNumber", "snapshotId"},
              withTwins({"mode", "enabled"})),
     updateOf("Dynamics", withTwins({"mode", "enabled"})), 9, 5},
    {"KeyedDynamics",
     [] {
         // The extra pair for sideChainEnabled is the only difference from the multi-band texts,
         // so both counts are two higher: 11 and 7.
         return textsOf<SqlKeyedDynamicsRepository>(
             SqlKeyedDynamicsData(1, 2, 3, OrvennaCore::InputChannelType, OrvennaCore::KeyedDynamicsType));
     },
     insertOf("Dynamics", {"id", "dynamicsType", "channelType", "channelNumber", "snapshotId"},
              withTwins({"sideChainEnabled", "mode", "enabled"})),
     updateOf("Dynamics", withTwins({"sideChainEnabled", "mode", "enabled"})), 11, 7},
    {"Pan",
     [] { return textsOf<SqlPanRepository>(SqlPanData(1, 2, 3, OrvennaCore::InputChannelType, 4, 1)); },
     insertOf("Pan", {"id", "panType", "parentId", "channelType", "channelNumber", "snapshotId"},
              withTwins({"lrmSendGain", "lcrBlend", "balance"})),
     updateOf("Pan", withTwins({"lrmSendGain", "lcrBlend", "balance"})), 12, 7},
    {"ChannelBusSend",
     [] {
         return textsOf<SqlChannelBusSendRepository>(
             SqlChannelBusSendData(1, 2, 3, OrvennaCore::InputChannelType, 4));
     },
     insertOf("ChannelBusSend", {"id", "busId", "channelType", "channelNumber", "snapshotId"}, sendValues),
     updateOf("ChannelBusSend", sendValues), 15, 11},
    {"Effect", [] { return textsOf<SqlEffectRepository>(SqlEffectData(1, 2, 3)); },
     insertOf("Effect", {"id", "effectNumber", "snapshotId"}, effectValues), updateOf("Effect", effectValues),
     65, 63},
    {"GraphicEqualiser",
     [] { return textsOf<SqlGraphicEqualiserRepository>(SqlGraphicEqualiserData(1, 2, 3)); },
     insertOf("GraphicEqualiser", {"id", "equaliserNumber", "snapshotId"},
              withTwins({"gangId", "enabled", "outputTrim"})),
     updateOf("GraphicEqualiser", withTwins({"gangId", "enabled", "outputTrim"})), 9, 7},
    {"GraphicEqualiserBand",
     [] { return textsOf<SqlGraphicEqualiserBandRepository>(SqlGraphicEqualiserBandData(1, 2, 3, 4)); },
     "INSERT INTO GraphicEqualiserBand (id, bandNumber, equaliserNumber, snapshotId, gain, gain_saved) "
     "VALUES (:id, "
     ":bandNumber, :equaliserNumber, :snapshotId, :gain, :gain_saved)",
     "UPDATE GraphicEqualiserBand SET gain = :gain, gain_saved = :gain_saved WHERE id = :id", 6, 3},
    {"Automixer",
     [] {
         // Qualified by namespace because these two classes are in Orvenna::Database, while the
         // using directive above opens OrvennaDatabase. The record has no key besides id and
         // snapshotId, so four pairs give 10 and 9 parameters.
         return textsOf<Orvenna::Database::SqlAutomixerDataRepository>(
             Orvenna::Database::SqlAutomixerData(1, 2));
     },
     insertOf("Automixer", {"id", "snapshotId"},
              withTwins({"mixerBFloor", "mixerBEnabled", "mixerAFloor", "mixerAEnabled"})),
     updateOf("Automixer", withTwins({"mixerBFloor", "mixerBEnabled", "mixerAFloor", "mixerAEnabled"})), 10,
     9},
};

// Names each test after its case, so a failure reads as the view concerned and not as an index
// into the table.
INSTANTIATE_TEST_SUITE_P(Tables, StatementTextTest, ::testing::ValuesIn(statementCases),
                         [](const ::testing::TestParamInfo<StatementCase> &info) { return info.param.name; });

// The snapshot query of each view: its table, the snapshot id and its filter.
// The worker tells its observers of its last close, so the repositories outlive it.
class LoadStatementTest : public RepositoryTest::WorkerFixture
{
protected:
    // One provider per table, shared by the views of that table, so that two views cannot hand out
    // the same id. The providers are declared ahead of the repositories because members are
    // initialised in order and the repositories take them as arguments.
    std::shared_ptr<Orvenna::Database::IdentityProvider> channels =
        std::make_shared<Orvenna::Database::IdentityProvider>("Channel", &database);
    std::shared_ptr<Orvenna::Database::IdentityProvider> dynamics =
        std::make_shared<Orvenna::Database::IdentityProvider>("Dynamics", &database);
    SqlInputChannelRepository inputs{&database, channels};
    SqlBusChannelRepository buses{&database, channels};
    SqlControlGroupChannelRepository groups{&database, channels};
    SqlSoloChannelRepository solos{&database, channels};
    SqlMultiBandDynamicsRepository multiBand{&database, dynamics};
    SqlKeyedDynamicsRepository keyed{&database, dynamics};
    // The only repository of its table here, and likewise the one below, so neither is given a
    // shared provider.
    SqlValvixRepository valvixes{&database};
    SqlGraphicEqualiserBandRepository bands{&database};
};

// The repositories have no common type that offers load(), so they are listed as observers and
// cast across to ISnapshotAwareRepository. The cast is to a reference and would throw
// std::bad_cast, failing the test, if a repository did not implement that interface.
TEST_F(LoadStatementTest, EachViewReadsItsRowsOfTheSnapshot)
{
    // No file is open: each load is handed over and fails, which is all this looks at.
    for (Orvenna::Database::IDatabaseObserver *repository :
         std::initializer_list<Orvenna::Database::IDatabaseObserver *>{&inputs, &buses, &groups, &solos,
                                                                       &multiBand, &keyed, &valvixes, &bands})
        dynamic_cast<OrvennaCore::ISnapshotAwareRepository &>(*repository).load(2);

    // The order follows the list in the loop, and comparing whole vectors also rules out a second
    // query by any view. A view without a filter leaves the space after the snapshot id, so the
    // last two texts end in a blank that has to stay. The filters split Channel by type with no
    // overlap: 0, then 1, 3 and 4, then 2, then 5.
    EXPECT_EQ(database.loads(), (std::vector<std::string>{
                                    "SELECT * FROM Channel WHERE snapshotId = 2 AND type = 0",
                                    "SELECT * FROM Channel WHERE snapshotId = 2 AND type IN (1, 3, 4)",
                                    "SELECT * FROM Channel WHERE snapshotId = 2 AND type = 2",
                                    "SELECT * FROM Channel WHERE snapshotId = 2 AND type = 5",
                                    "SELECT * FROM Dynamics WHERE snapshotId = 2 AND dynamicsType = 0",
                                    "SELECT * FROM Dynamics WHERE snapshotId = 2 AND dynamicsType = 1",
                                    "SELECT * FROM Valvix WHERE snapshotId = 2 ",
                                    "SELECT * FROM GraphicEqualiserBand WHERE snapshotId = 2 ",
                                }));
}

} // namespace
