/*
 * Offers listing, creation and removal of gangs on top of BaseRepository, which calls back into
 * the protected overrides for SQL and row conversion. Removal needs a statement of its own, so
 * this class also registers and forgets a DELETE.
 */
#pragma once

#include "database/tables/BaseRepository.h"
#include "database/tables/SqlGangData.h"

#include "model/repositories/IGangRepository.h"

namespace OrvennaDatabase {

// Table Gang: one row per gang, with its type and colour.
class SqlGangRepository : public Orvenna::Database::BaseRepository<SqlGangData>,
                          public OrvennaCore::IGangRepository
{
public:
    SqlGangRepository(Orvenna::Database::ISessionDatabase &database,
                      std::unique_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    // Not const, because it may have to load the table first.
    QList<std::weak_ptr<OrvennaCore::IGangData>> all() override;
    std::weak_ptr<OrvennaCore::IGangData> create(int gangType, const QString &color) override;
    void remove(quint64 id) override;

protected:
    std::string insertStatement() const override;
    std::string updateStatement() const override;
    std::string selectStatement() const override;
    void bind(Orvenna::Database::SqLiteBindings &bindings, const SqlGangData &record) const override;
    std::shared_ptr<SqlGangData> read(const Orvenna::Database::SqLiteRow &row) const override;
    void registerDeleteQueries(Orvenna::Database::IQueryRepository &queries) override;
    void forgetDeleteQueries() override;

private:
    // Holds noQueryId until registerDeleteQueries runs, and again after forgetDeleteQueries.
    Orvenna::Database::QueryId m_deleteQueryId = Orvenna::Database::noQueryId;
};

} // namespace OrvennaDatabase
