/*
 * Runs migration steps over a borrowed SQLite connection, which must outlive the object.
 * beginMigration and endMigration bracket the steps: between them a transaction is open and
 * foreign key enforcement is off.
 */
#pragma once

#include "database/migrations/IMigrationDatabase.h"

namespace Orvenna {
namespace Database {

class SqLiteConnection;

class SqLiteMigrationDatabase : public IMigrationDatabase
{
public:
    explicit SqLiteMigrationDatabase(SqLiteConnection &connection);

    int version() override;
    void setVersion(std::uint16_t version) override;
    void beginMigration() override;
    void endMigration(bool rollback) override;
    SqLiteStatement prepare(const std::string &sql) override;
    int execute(const std::string &sql) override;

private:
    void restorePragmas();

    SqLiteConnection &m_connection;
};

} // namespace Database
} // namespace Orvenna
