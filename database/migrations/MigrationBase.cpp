/*
 * Turns the steps of a subclass's apply into one MigrationResult. The table, index and drop
 * helpers produce SQL and hand it to executeStep, which has the same guard and error handling as
 * executeQuery. m_result doubles as the stop flag: once a statement throws, fail stores a failed
 * result and later steps return without touching the database.
 */
#include "database/migrations/MigrationBase.h"

#include "database/migrations/IMigrationDatabase.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/sqlite/SqLiteStatement.h"

#include <exception>

namespace Orvenna {
namespace Database {

namespace {

// Clears the slot on every way out of run, including an exception that apply lets through.
class DatabaseScope
{
public:
    DatabaseScope(IMigrationDatabase *&slot, IMigrationDatabase &database) : m_slot(slot)
    {
        m_slot = &database;
    }
    ~DatabaseScope() { m_slot = nullptr; }

private:
    IMigrationDatabase *&m_slot;
};

} // namespace

MigrationResult MigrationBase::run(IMigrationDatabase &database)
{
    const std::uint16_t target = version();
    // Set before apply because the steps do nothing while the result is a failure, as it is
    // initially. Version 63 gives from 62 to 63.
    m_result = MigrationResult::success(static_cast<std::uint16_t>(target - 1), target);
    {
        DatabaseScope scope(m_database, database);
        apply();
    }
    return m_result;
}

void MigrationBase::createTable(const CreateTableStatement &statement)
{
    executeStep(MigrationStep{statement.toSql(), {}});
}

void MigrationBase::createIndex(const CreateIndexStatement &statement)
{
    executeStep(MigrationStep{statement.toSql(), {}});
}

void MigrationBase::alterTable(const AlterTableStatement &statement)
{
    for (std::string &sql : statement.toSql())
        executeStep(MigrationStep{std::move(sql), {}});
}

void MigrationBase::drop(const DropStatement &statement)
{
    executeStep(MigrationStep{statement.toSql(), {}});
}

void MigrationBase::executeStep(const MigrationStep &step)
{
    // A null database means a call from outside run, which is ignored.
    if (!m_result.succeeded || !m_database)
        return;
    try {
        if (step.binder) {
            SqLiteStatement statement = m_database->prepare(step.sql);
            step.binder(statement);
            statement.execute();
        } else {
            m_database->execute(step.sql);
        }
    } catch (const std::exception &exception) {
        fail(step.sql, exception);
    }
}

void MigrationBase::executeQuery(const MigrationQuery &query)
{
    if (!m_result.succeeded || !m_database)
        return;
    try {
        SqLiteStatement statement = m_database->prepare(query.sql);
        // Handlers run inside the try, so one that throws on a bad value fails the migration like
        // an SQL error.
        for (SqLiteRow row = statement.executeStep(); row; row = statement.executeStep()) {
            if (query.rowHandler)
                query.rowHandler(row);
        }
    } catch (const std::exception &exception) {
        fail(query.sql, exception);
    }
}

void MigrationBase::fail(const std::string &sql, const std::exception &exception)
{
    const std::uint16_t target = version();
    m_result = MigrationResult::failure(static_cast<std::uint16_t>(target - 1), target,
                                        "Migration step: \"" + sql +
                                            "\" failed. Exception was: " + exception.what());
}

} // namespace Database
} // namespace Orvenna
