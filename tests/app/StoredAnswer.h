#pragma once

#include <QString>

#include <sqlite3.h>

namespace AppTest {

// The first column of the first row a query gives on a session file, as text; empty without one.
inline QString storedText(const QString &file, const char *query)
{
    sqlite3 *handle = nullptr;
    QString answer;
    if (sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(handle, query, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return answer;
}

} // namespace AppTest
