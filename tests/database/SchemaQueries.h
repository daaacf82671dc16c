#pragma once

#include "database/sqlite/SqLiteConnection.h"

#include <string>
#include <vector>

namespace DatabaseTest {

// The tables whose rows belong to a Channel row through (snapshotId, channelNumber, channelType).
const char *const kChannelBlockTables[] = {
    "Pan",    "Equaliser", "EqualiserBand",    "Passband",   "Input",         "Valvix",
    "Output", "Dynamics",  "DynamicProcessor", "InsertData", "ChannelBusSend"};

// The first column of every result row, as text (NULL reads as empty).
inline std::vector<std::string> firstColumn(Orvenna::Database::SqLiteConnection &connection,
                                            const std::string &sql)
{
    std::vector<std::string> values;
    auto statement = connection.prepare(sql);
    while (auto row = statement.executeStep())
        values.push_back(row.getString(0));
    return values;
}

inline std::string singleText(Orvenna::Database::SqLiteConnection &connection, const std::string &sql)
{
    auto statement = connection.prepare(sql);
    auto row = statement.executeStep();
    return row ? row.getString(0) : std::string("<no row>");
}

inline long long singleInteger(Orvenna::Database::SqLiteConnection &connection, const std::string &sql)
{
    auto statement = connection.prepare(sql);
    auto row = statement.executeStep();
    return row ? row.getInt64(0) : -1;
}

} // namespace DatabaseTest
