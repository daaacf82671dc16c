/*
 * Declares the repository that creates, finds, lists and removes snapshots. The public methods
 * work on the record list inherited from BaseRepository, and the protected overrides supply the
 * SQL and the conversion between record and row. The delete query id is the only data this class
 * adds to the base.
 */
#pragma once

#include "database/tables/BaseRepository.h"
#include "database/tables/SqlSnapshotData.h"

#include "model/repositories/ISnapshotRepository.h"

namespace OrvennaDatabase {

// Table Snapshot: one row per snapshot, with the two reserved rows 0 and 9999.
class SqlSnapshotRepository : public Orvenna::Database::BaseRepository<SqlSnapshotData>,
                              public OrvennaCore::ISnapshotRepository
{
public:
    SqlSnapshotRepository(Orvenna::Database::ISessionDatabase &database,
                          std::unique_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    std::weak_ptr<OrvennaCore::ISnapshotData> create(quint16 number,
                                                     OrvennaCore::ISnapshotDataProvider &provider) override;
    std::weak_ptr<OrvennaCore::ISnapshotData> findByNumber(quint16 number) override;
    void remove(quint64 id) override;
    void ensureSessionSnapshot() override;
    void ensureSessionContextSnapshot() override;
    std::vector<std::weak_ptr<OrvennaCore::ISnapshotData>> snapshots() override;

protected:
    std::string insertStatement() const override;
    std::string updateStatement() const override;
    std::string selectStatement() const override;
    void bind(Orvenna::Database::SqLiteBindings &bindings, const SqlSnapshotData &record) const override;
    std::shared_ptr<SqlSnapshotData> read(const Orvenna::Database::SqLiteRow &row) const override;
    void registerDeleteQueries(Orvenna::Database::IQueryRepository &queries) override;
    void forgetDeleteQueries() override;

private:
    // Shared by the two ensure methods, which differ only in the fixed id and number they pass.
    void ensureReserved(quint64 id, quint16 number);

    // Valid only between registerDeleteQueries and forgetDeleteQueries; otherwise it holds
    // noQueryId.
    Orvenna::Database::QueryId m_deleteQueryId = Orvenna::Database::noQueryId;
};

} // namespace OrvennaDatabase
