#pragma once

#include "database/sqlite/SqLiteConnection.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

namespace DatabaseTest {

using Lines = std::vector<std::string>;

// The rows of a query, each as its values joined by blanks (NULL as "NULL").
inline Lines rowsOf(Orvenna::Database::SqLiteConnection &connection, const std::string &sql)
{
    Lines lines;
    auto statement = connection.prepare(sql);
    const int columns = sqlite3_column_count(statement.statementHandle());
    while (auto row = statement.executeStep()) {
        std::string line;
        for (int i = 0; i < columns; ++i) {
            const bool null = sqlite3_column_type(statement.statementHandle(), i) == SQLITE_NULL;
            line += (i ? " " : "") + (null ? std::string("NULL") : row.getString(i));
        }
        lines.push_back(line);
    }
    return lines;
}

const char *const kTableNames = "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name";

// "<table> columns", "<table> indexes" or "<table> references" for each table of `fresh` whose
// table_info, index_list (with each index's columns) or foreign_key_list reads otherwise in `stepped`.
inline Lines differingShapes(Orvenna::Database::SqLiteConnection &stepped,
                             Orvenna::Database::SqLiteConnection &fresh)
{
    Lines differing;
    for (const std::string &table : rowsOf(fresh, kTableNames)) {
        const std::pair<const char *, std::string> shapes[] = {
            {"columns",
             "SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('" + table + "')"},
            {"indexes",
             "SELECT list.name, list.\"unique\", list.origin, list.partial, info.seqno, info.name FROM "
             "pragma_index_list('" +
                 table +
                 "') AS list JOIN pragma_index_info(list.name) AS info ORDER BY list.name, info.seqno"},
            {"references", "SELECT \"table\", \"from\", \"to\", on_update, on_delete, \"match\" FROM "
                           "pragma_foreign_key_list('" +
                               table + "') ORDER BY \"from\""},
        };
        for (const auto &shape : shapes)
            if (rowsOf(stepped, shape.second) != rowsOf(fresh, shape.second))
                differing.push_back(table + " " + shape.first);
    }
    return differing;
}

// A file of version 62 taken through the steps differs from a new file of the same version in
// four points only: ChannelLoadScope's column order, soloSelectsChannel declared BOOLEAN, the
// index cbs1 kept and the index effect1 lost with the old Effect table.
inline void expectOnlyTheSteppedDifferences(Orvenna::Database::SqLiteConnection &stepped,
                                            Orvenna::Database::SqLiteConnection &fresh)
{
    ASSERT_EQ(rowsOf(stepped, kTableNames), rowsOf(fresh, kTableNames));
    EXPECT_EQ(differingShapes(stepped, fresh), (Lines{"ChannelBusSend indexes", "ChannelLoadScope columns",
                                                      "Effect indexes", "Session columns"}));

    // ChannelLoadScope: the same columns, snapshotId and scopeType swapped.
    const std::string loadScopeColumns =
        "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('ChannelLoadScope') ORDER BY ";
    EXPECT_EQ(rowsOf(stepped, loadScopeColumns + "name"), rowsOf(fresh, loadScopeColumns + "name"));
    const std::string firstColumns = "SELECT name FROM pragma_table_info('ChannelLoadScope') WHERE cid < 3";
    EXPECT_EQ(rowsOf(stepped, firstColumns), (Lines{"id", "scopeType", "snapshotId"}));
    EXPECT_EQ(rowsOf(fresh, firstColumns), (Lines{"id", "snapshotId", "scopeType"}));

    // Session: soloSelectsChannel is the one column of another declared type.
    const std::string sessionColumns = "SELECT cid, name, type, \"notnull\", dflt_value FROM "
                                       "pragma_table_info('Session') WHERE name <> 'soloSelectsChannel'";
    EXPECT_EQ(rowsOf(stepped, sessionColumns), rowsOf(fresh, sessionColumns));
    const std::string soloSelects =
        "SELECT type FROM pragma_table_info('Session') WHERE name = 'soloSelectsChannel'";
    EXPECT_EQ(rowsOf(stepped, soloSelects), Lines{"BOOLEAN"});
    EXPECT_EQ(rowsOf(fresh, soloSelects), Lines{"INTEGER"});

    // The stepped file has cbs1 beside the new file's indexes of ChannelBusSend, and Effect has no index.
    const std::string sendIndexes =
        "SELECT name FROM pragma_index_list('ChannelBusSend') WHERE name <> 'cbs1' ORDER BY name";
    EXPECT_EQ(rowsOf(stepped, sendIndexes), rowsOf(fresh, sendIndexes));
    EXPECT_EQ(rowsOf(stepped, "SELECT name FROM pragma_index_info('cbs1')"),
              (Lines{"snapshotId", "channelNumber", "channelType"}));
    EXPECT_EQ(rowsOf(fresh, "SELECT count(*) FROM pragma_index_list('ChannelBusSend') WHERE name = 'cbs1'"),
              Lines{"0"});
    EXPECT_EQ(rowsOf(stepped, "SELECT name FROM pragma_index_list('Effect')"), Lines{});
    EXPECT_EQ(rowsOf(fresh, "SELECT name FROM pragma_index_list('Effect')"), Lines{"effect1"});
}

} // namespace DatabaseTest
