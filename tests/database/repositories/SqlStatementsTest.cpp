#include "database/repositories/SqlDynamicsProcessorDataRepository.h"
#include "database/repositories/SqlInsertRepository.h"
#include "database/repositories/SqlMatrixBusSendRepository.h"
#include "database/repositories/SqlOutputRepository.h"
#include "database/repositories/SqlPassbandRepository.h"
#include "database/repositories/SqlReceiverSocketRepository.h"
#include "database/repositories/SqlSenderSocketRepository.h"
#include "database/repositories/SqlValvixRepository.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

using namespace OrvennaDatabase;

namespace {

struct Texts
{
    std::string table;
    std::string select;
    std::string insert;
    std::string update;
    std::size_t insertParameters;
    std::size_t updateParameters;
    // Parameter names actually bound for a record, INSERT then UPDATE.
    std::vector<std::string> boundInsert;
    std::vector<std::string> boundUpdate;
};

std::vector<std::string> names(const Orvenna::Database::SqLiteBindings &bindings)
{
    std::vector<std::string> result;
    for (const auto &parameter : bindings.parameters())
        result.push_back(parameter.first);
    return result;
}

template <typename Repository, typename Record> Texts textsOf(const Record &record)
{
    const auto definition = Repository::columnMapping();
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
    for (std::size_t at = sql.find(':'); at != std::string::npos; at = sql.find(':', at + 1)) {
        std::size_t end = at + 1;
        while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_'))
            ++end;
        result.push_back(sql.substr(at, end - at));
    }
    return result;
}

struct StatementCase
{
    const char *name;
    std::function<Texts()> texts;
    std::string insert;
    std::string update;
    std::size_t insertParameters;
    std::size_t updateParameters;
};

void PrintTo(const StatementCase& value, std::ostream* out)
{
    *out << value.name;
}

class StatementTextTest : public ::testing::TestWithParam<StatementCase>
{
};

TEST_P(StatementTextTest, TextsAndParametersAreTheTableContract)
{
    const StatementCase &expected = GetParam();
    const Texts texts = expected.texts();

    EXPECT_EQ(texts.insert, expected.insert);
    EXPECT_EQ(texts.update, expected.update);
    EXPECT_EQ(texts.select, "SELECT * FROM " + texts.table);
    EXPECT_EQ(texts.insertParameters, expected.insertParameters);
    EXPECT_EQ(texts.updateParameters, expected.updateParameters);

    // The binders bind exactly the parameters the texts name, each once.
    auto sorted = [](std::vector<std::string> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(sorted(texts.boundInsert), sorted(parametersIn(texts.insert)));
    EXPECT_EQ(sorted(texts.boundUpdate), sorted(parametersIn(texts.update)));
    EXPECT_EQ(std::set<std::string>(texts.boundInsert.begin(), texts.boundInsert.end()).size(),
              texts.boundInsert.size());
}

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
};

INSTANTIATE_TEST_SUITE_P(Tables, StatementTextTest, ::testing::ValuesIn(statementCases),
                         [](const ::testing::TestParamInfo<StatementCase> &info) { return info.param.name; });

} // namespace
