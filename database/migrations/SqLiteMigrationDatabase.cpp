#include "database/migrations/SqLiteMigrationDatabase.h"

#include "database/sqlite/SqLiteConnection.h"

#include <exception>

namespace Orvenna {
namespace Database {

SqLiteMigrationDatabase::SqLiteMigrationDatabase(SqLiteConnection &connection) : m_connection(connection) {}

int SqLiteMigrationDatabase::version()
{
    return m_connection.userVersion();
}

void SqLiteMigrationDatabase::setVersion(std::uint16_t version)
{
    m_connection.setUserVersion(version);
}

void SqLiteMigrationDatabase::beginMigration()
{
    m_connection.exec("PRAGMA foreign_keys = OFF;");
    m_connection.exec("PRAGMA recursive_triggers = false;");
    try {
        m_connection.beginTransaction();
    } catch (...) {
        restorePragmas();
        throw;
    }
}

void SqLiteMigrationDatabase::endMigration(bool rollback)
{
    // The pragmas are restored even when the transaction cannot be closed; the first
    // failure is passed on afterwards.
    std::exception_ptr failure;
    try {
        if (rollback)
            m_connection.rollback();
        else
            m_connection.commit();
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        restorePragmas();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

SqLiteStatement SqLiteMigrationDatabase::prepare(const std::string &sql)
{
    return m_connection.prepare(sql);
}

int SqLiteMigrationDatabase::execute(const std::string &sql)
{
    return m_connection.exec(sql);
}

void SqLiteMigrationDatabase::restorePragmas()
{
    // Setting foreign_keys inside an open transaction is a no-op in SQLite, so a refused
    // commit that leaves the transaction open is rolled back by the caller and restored again.
    m_connection.exec("PRAGMA foreign_keys = ON;");
    m_connection.exec("PRAGMA recursive_triggers = true;");
}

} // namespace Database
} // namespace Orvenna
