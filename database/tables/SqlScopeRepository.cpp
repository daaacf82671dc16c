/*
 * Finds or creates the switch for one object or for a whole object type. Both public lookups go
 * through scope, which builds a key of scopeType, objectType and objectIdentifier and passes it to
 * findOrCreate with a factory for a missing record. keyOf must build the same key from a record,
 * in the same order, or a stored switch would not be found again.
 */
#include "database/tables/SqlScopeRepository.h"

#include "database/sqlite/SqLiteRow.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlScopeRepository::SqlScopeRepository(ISessionDatabase &database,
                                       std::unique_ptr<IIdentityProvider> identityProvider)
    : KeyedRepository(database, QStringLiteral("Scope"), std::move(identityProvider))
{}

std::weak_ptr<OrvennaCore::ILoadScope> SqlScopeRepository::objectScope(int objectType,
                                                                       quint64 objectIdentifier)
{
    // scopeType 0 marks a single object and 1 a whole type. Object 0 of type 5 has the key {0, 5,
    // 0} and type 5 itself {1, 5, 0}, so the two never meet.
    return scope(0, objectType, objectIdentifier);
}

std::weak_ptr<OrvennaCore::ILoadScope> SqlScopeRepository::objectTypeScope(int objectType)
{
    return scope(1, objectType, 0);
}

std::weak_ptr<OrvennaCore::ILoadScope> SqlScopeRepository::scope(int scopeType, int objectType,
                                                                 quint64 objectIdentifier)
{
    // A lookup can therefore add a record. The factory captures by reference and must run before
    // scope returns.
    return findOrCreate({scopeType, objectType, objectIdentifier}, [&](std::uint64_t id) {
        return std::make_shared<SqlLoadScope>(id, scopeType, objectType, objectIdentifier);
    });
}

std::string SqlScopeRepository::insertStatement() const
{
    return "INSERT INTO Scope (id, scopeType, objectType, objectIdentifier, scopeEnabled) VALUES (:id, "
           ":scopeType, :objectType, :objectIdentifier, :scopeEnabled)";
}

std::string SqlScopeRepository::updateStatement() const
{
    // The key columns are set too, but they are const in the record; only scopeEnabled can differ.
    return "UPDATE Scope SET scopeType = :scopeType, objectType = :objectType, objectIdentifier = "
           ":objectIdentifier, scopeEnabled = :scopeEnabled WHERE id = :id";
}

std::string SqlScopeRepository::selectStatement() const
{
    return "SELECT * FROM Scope";
}

void SqlScopeRepository::bind(SqLiteBindings &bindings, const SqlLoadScope &record) const
{
    bindings.bind(":id", record.id());
    bindings.bind(":scopeType", record.scopeType());
    bindings.bind(":objectType", record.objectType());
    bindings.bind(":objectIdentifier", record.objectIdentifier());
    bindings.bind(":scopeEnabled", record.scopeEnabled());
}

std::shared_ptr<SqlLoadScope> SqlScopeRepository::read(const SqLiteRow &row) const
{
    // The column is read as signed and cast back, so identifiers above the signed range survive:
    // -1 becomes 18446744073709551615.
    const auto objectIdentifier = static_cast<quint64>(row.getInt64("objectIdentifier"));
    const int objectType = row.getInt("objectType");
    const int scopeType = row.getInt("scopeType");
    const auto id = static_cast<std::uint64_t>(row.getInt64("id"));
    auto record = std::make_shared<SqlLoadScope>(id, scopeType, objectType, objectIdentifier);
    // Set before anyone can connect to the record, so the signal for an enabled row reaches
    // nobody.
    record->setScopeEnabled(row.getBool("scopeEnabled"));
    return record;
}

ScopeKey SqlScopeRepository::keyOf(const SqlLoadScope &record) const
{
    return {record.scopeType(), record.objectType(), record.objectIdentifier()};
}

} // namespace OrvennaDatabase
