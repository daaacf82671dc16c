/*
 * Offers two lookups that share one table and one record type, on top of KeyedRepository, which
 * gets the SQL, the row conversion and the key from the protected overrides. The results are weak
 * pointers, so lock them before use.
 */
#pragma once

#include "database/tables/KeyedRepository.h"
#include "database/tables/SqlLoadScope.h"

#include "model/repositories/IScopeRepository.h"

namespace OrvennaDatabase {

// Table Scope: the recall-safe switches of objects and of whole object kinds.
class SqlScopeRepository : public Orvenna::Database::KeyedRepository<SqlLoadScope>,
                           public OrvennaCore::IScopeRepository
{
public:
    SqlScopeRepository(Orvenna::Database::ISessionDatabase &database,
                       std::unique_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    std::weak_ptr<OrvennaCore::ILoadScope> objectScope(int objectType, quint64 objectIdentifier) override;
    std::weak_ptr<OrvennaCore::ILoadScope> objectTypeScope(int objectType) override;

protected:
    std::string insertStatement() const override;
    std::string updateStatement() const override;
    std::string selectStatement() const override;
    void bind(Orvenna::Database::SqLiteBindings &bindings, const SqlLoadScope &record) const override;
    std::shared_ptr<SqlLoadScope> read(const Orvenna::Database::SqLiteRow &row) const override;
    // Must agree with the key that scope looks up.
    Orvenna::Database::ScopeKey keyOf(const SqlLoadScope &record) const override;

private:
    // Common path of both lookups; scopeType keeps single objects and whole types apart, even for
    // identifier 0.
    std::weak_ptr<OrvennaCore::ILoadScope> scope(int scopeType, int objectType, quint64 objectIdentifier);
};

} // namespace OrvennaDatabase
