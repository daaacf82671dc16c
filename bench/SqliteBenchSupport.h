#pragma once

// What the whole-file copy benchmarks share: random plug-in-like data to copy and the bare
// SQLite backup they are measured against.

#include "database/sqlite/SqLiteConnection.h"

#include <sqlite3.h>

#include <random>
#include <string>

namespace SqliteBench {

// Fills `table` (id, data BLOB) with `megabytes` of random 1 KiB blobs in one transaction.
inline void fillWithRandomBlobs(Orvenna::Database::SqLiteConnection &connection, const std::string &table,
                                int megabytes)
{
    std::mt19937 random(7);
    std::string bytes(1024, '\0');
    auto insert = connection.prepare("INSERT INTO " + table + " (data) VALUES (?1)");
    connection.beginTransaction();
    for (int i = 0; i < megabytes * 1024; ++i) {
        for (char &b : bytes)
            b = static_cast<char>(random());
        insert.reset();
        insert.bind(1, bytes);
        insert.execute();
    }
    connection.commit();
}

inline void bareBackup(sqlite3 *destination, sqlite3 *source)
{
    sqlite3_backup *backup = sqlite3_backup_init(destination, "main", source, "main");
    sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
}

} // namespace SqliteBench
