/*
 * Gives database tests a view of a database file beside the code they test. RawConnection talks to
 * SQLite on a handle of its own, while contentOf and valuesOf read through the connection they are
 * given and turn the result into text that can be compared with ==. bytesOf skips SQLite and takes
 * the file as it lies on disk.
 */
#pragma once

#include "database/sqlite/SqLiteConnection.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QFile>

#include <string>
#include <vector>

namespace DatabaseTest {

// A second connection straight through the C API, for locks and readers.
class RawConnection
{
public:
    explicit RawConnection(const std::string &path)
    {
        // Without SQLITE_OPEN_CREATE a missing file is not created, so the database has to exist
        // first.
        sqlite3_open_v2(path.c_str(), &m_handle, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~RawConnection() { sqlite3_close(m_handle); }
    // A copy would close the same handle twice.
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    // The plain SQLite result code comes back, so a test can expect a refusal such as SQLITE_BUSY.
    int exec(const char *sql) { return sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3 *m_handle = nullptr;
};

// Schema, every row of every table and the user version, as text.
inline std::vector<std::string> contentOf(Orvenna::Database::SqLiteConnection &connection)
{
    std::vector<std::string> content;
    content.push_back("user_version " + std::to_string(connection.userVersion()));
    std::vector<std::string> tables;
    // The fixed order lets two dumps compare equal even if their tables were created in a
    // different order.
    auto schema = connection.prepare("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    while (auto row = schema.executeStep()) {
        content.push_back(row.getString("type") + " " + row.getString("name") + " " + row.getString("sql"));
        if (row.getString("type") == "table")
            tables.push_back(row.getString("name"));
    }
    for (const auto &table : tables) {
        auto rows = connection.prepare("SELECT * FROM " + table + " ORDER BY rowid");
        const int columns = sqlite3_column_count(rows.statementHandle());
        while (auto row = rows.executeStep()) {
            std::string line = table + ":";
            for (int i = 0; i < columns; ++i)
                line += " " + row.getString(i);
            content.push_back(line);
        }
    }
    return content;
}

// The first column of every result row as text, joined by ",".
inline std::string valuesOf(const Orvenna::Database::SqLiteConnection &connection, const std::string &sql)
{
    std::string values;
    auto statement = connection.prepare(sql);
    // The separator goes before every value but the first, so rows 3 and 41 give "3,41".
    for (auto row = statement.executeStep(); row; row = statement.executeStep())
        values += (values.empty() ? "" : ",") + row.getString(0);
    return values;
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that can't be opened looks the same as an empty one here.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace DatabaseTest
