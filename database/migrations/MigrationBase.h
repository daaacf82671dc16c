#pragma once

#include "database/migrations/IMigration.h"
#include "database/migrations/MigrationQuery.h"
#include "database/migrations/MigrationStep.h"
#include "database/schema/AlterTableStatement.h"
#include "database/schema/CreateIndexStatement.h"
#include "database/schema/CreateTableStatement.h"
#include "database/schema/DropStatement.h"

namespace Orvenna {
namespace Database {

// Runs `apply` of a subclass; the step operations stop at the first failing statement
// and record it in the result, which the migrator then rolls back.
class MigrationBase : public IMigration
{
public:
    MigrationResult run(IMigrationDatabase &database) override;

protected:
    virtual void apply() = 0;

    void createTable(const CreateTableStatement &statement);
    void createIndex(const CreateIndexStatement &statement);
    void alterTable(const AlterTableStatement &statement);
    void drop(const DropStatement &statement);
    void executeStep(const MigrationStep &step);
    void executeQuery(const MigrationQuery &query);

    // The database of the run in progress; null outside `run`.
    IMigrationDatabase *database() const { return m_database; }
    const MigrationResult &result() const { return m_result; }

private:
    void fail(const std::string &sql, const std::exception &exception);

    IMigrationDatabase *m_database = nullptr;
    MigrationResult m_result = MigrationResult::failure(0, 0, "Not initialized");
};

} // namespace Database
} // namespace Orvenna
