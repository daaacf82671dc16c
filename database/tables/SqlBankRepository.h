#pragma once

#include "database/tables/BaseRepository.h"
#include "database/tables/IUiBankRepository.h"
#include "database/tables/SqlBankData.h"

namespace OrvennaDatabase {

// Table UiBanks: the user interface's fader banks.
class SqlBankRepository : public Orvenna::Database::BaseRepository<SqlBankData>, public IUiBankRepository
{
public:
    SqlBankRepository(Orvenna::Database::ISessionDatabase &database,
                      std::unique_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    std::weak_ptr<IBankData> createBank(quint16 bankIndex, quint16 bankNumber, const QString &name,
                                        bool masterBank) override;
    std::vector<std::weak_ptr<IBankData>> banks() override;
    void removeBank(int bankNumber) override;

protected:
    std::string insertStatement() const override;
    std::string updateStatement() const override;
    std::string selectStatement() const override;
    void bind(Orvenna::Database::SqLiteBindings &bindings, const SqlBankData &record) const override;
    std::shared_ptr<SqlBankData> read(const Orvenna::Database::SqLiteRow &row) const override;
    void registerDeleteQueries(Orvenna::Database::IQueryRepository &queries) override;
    void forgetDeleteQueries() override;

private:
    Orvenna::Database::QueryId m_deleteQueryId = Orvenna::Database::noQueryId;
};

} // namespace OrvennaDatabase
