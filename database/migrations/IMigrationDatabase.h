#pragma once

#include "database/sqlite/SqLiteStatement.h"

#include <cstdint>
#include <string>

namespace Orvenna {
namespace Database {

// The database as a migration sees it.
class IMigrationDatabase
{
public:
    virtual ~IMigrationDatabase() = default;

    // PRAGMA user_version as stored (signed 32-bit), so that no stored value aliases a real one.
    virtual int version() = 0;
    virtual void setVersion(std::uint16_t version) = 0;
    // Foreign keys and recursive triggers off, then a transaction.
    virtual void beginMigration() = 0;
    // Rolls back or commits, then turns foreign keys and recursive triggers on again.
    virtual void endMigration(bool rollback) = 0;
    virtual SqLiteStatement prepare(const std::string &sql) = 0;
    // Runs every statement of the text; returns the changed rows.
    virtual int execute(const std::string &sql) = 0;
};

} // namespace Database
} // namespace Orvenna
