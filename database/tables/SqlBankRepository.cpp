#include "database/tables/SqlBankRepository.h"

#include "database/sqlite/SqLiteRow.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlBankRepository::SqlBankRepository(ISessionDatabase &database,
                                     std::unique_ptr<IIdentityProvider> identityProvider)
    : BaseRepository(database, QStringLiteral("UiBanks"), std::move(identityProvider))
{}

std::weak_ptr<IBankData> SqlBankRepository::createBank(quint16 bankIndex, quint16 bankNumber,
                                                       const QString &name, bool masterBank)
{
    return createRecord([&](std::uint64_t id) {
        auto record = std::make_shared<SqlBankData>(id, bankNumber);
        record->setBankIndex(bankIndex);
        record->setName(name);
        record->setMasterBank(masterBank);
        return record;
    });
}

std::vector<std::weak_ptr<IBankData>> SqlBankRepository::banks()
{
    ensureLoaded();
    return copies<IBankData>([](const SqlBankData &) { return true; });
}

void SqlBankRepository::removeBank(int bankNumber)
{
    ensureLoaded();
    SqLiteBindings bindings(0, 1);
    bindings.bind(":bankNumber", bankNumber);
    removeFirst([bankNumber](const SqlBankData &record) { return int(record.bankNumber()) == bankNumber; },
                m_deleteQueryId, std::move(bindings));
}

std::string SqlBankRepository::insertStatement() const
{
    return "INSERT INTO UiBanks (id, bankNumber, bankIndex, name, masterBank) VALUES (:id, :bankNumber, "
           ":bankIndex, :name, :masterBank)";
}

std::string SqlBankRepository::updateStatement() const
{
    return "UPDATE UiBanks SET bankNumber = :bankNumber, bankIndex = :bankIndex, name = :name, masterBank = "
           ":masterBank WHERE id = :id";
}

std::string SqlBankRepository::selectStatement() const
{
    return "SELECT * FROM UiBanks ORDER BY masterBank DESC, bankIndex ASC";
}

void SqlBankRepository::bind(SqLiteBindings &bindings, const SqlBankData &record) const
{
    bindings.bind(":id", record.id());
    bindings.bind(":bankNumber", record.bankNumber());
    bindings.bind(":bankIndex", record.bankIndex());
    bindings.bind(":name", record.name());
    bindings.bind(":masterBank", record.masterBank());
}

std::shared_ptr<SqlBankData> SqlBankRepository::read(const SqLiteRow &row) const
{
    const auto bankNumber = static_cast<quint16>(row.getInt("bankNumber"));
    auto record = std::make_shared<SqlBankData>(static_cast<std::uint64_t>(row.getInt64("id")), bankNumber);
    record->setBankIndex(static_cast<quint16>(row.getInt("bankIndex")));
    record->setName(row.getQString("name"));
    record->setMasterBank(row.getInt("masterBank") != 0);
    return record;
}

void SqlBankRepository::registerDeleteQueries(IQueryRepository &queries)
{
    m_deleteQueryId =
        queries.registerQuery(QueryType::Delete, "DELETE FROM UiBanks WHERE bankNumber = :bankNumber");
}

void SqlBankRepository::forgetDeleteQueries()
{
    m_deleteQueryId = noQueryId;
}

} // namespace OrvennaDatabase
