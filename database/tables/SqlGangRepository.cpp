/*
 * Connects gangs with their table by giving BaseRepository the SQL, the binding of a record and
 * the conversion of a row. The public calls then go through helpers of the base class: all loads
 * on demand before it copies, create passes a factory for the new id, and remove pairs a record
 * match with the registered DELETE. The parameter names in the statements must match those in
 * bind.
 */
#include "database/tables/SqlGangRepository.h"

#include "database/sqlite/SqLiteRow.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlGangRepository::SqlGangRepository(ISessionDatabase &database,
                                     std::unique_ptr<IIdentityProvider> identityProvider)
    : BaseRepository(database, QStringLiteral("Gang"), std::move(identityProvider))
{}

QList<std::weak_ptr<OrvennaCore::IGangData>> SqlGangRepository::all()
{
    ensureLoaded();
    const auto gangs = copies<OrvennaCore::IGangData>([](const SqlGangData &) { return true; });
    // The list is converted to weak pointers, so holding it does not keep a gang alive after its
    // removal.
    return {gangs.begin(), gangs.end()};
}

std::weak_ptr<OrvennaCore::IGangData> SqlGangRepository::create(int gangType, const QString &color)
{
    // The colour is captured by reference, so the factory must run before create returns.
    return createRecord(
        [gangType, &color](std::uint64_t id) { return std::make_shared<SqlGangData>(id, color, gangType); });
}

void SqlGangRepository::remove(quint64 id)
{
    SqLiteBindings bindings(0, 1);
    bindings.bind(":id", id);
    removeFirst([id](const SqlGangData &record) { return record.id() == id; }, m_deleteQueryId,
                std::move(bindings));
}

std::string SqlGangRepository::insertStatement() const
{
    return "INSERT INTO Gang (id, gangType, color) VALUES (:id, :gangType, :color)";
}

std::string SqlGangRepository::updateStatement() const
{
    return "UPDATE Gang SET gangType = :gangType, color = :color WHERE id = :id";
}

std::string SqlGangRepository::selectStatement() const
{
    return "SELECT * FROM Gang";
}

void SqlGangRepository::bind(SqLiteBindings &bindings, const SqlGangData &record) const
{
    bindings.bind(":id", record.id());
    bindings.bind(":gangType", record.gangType());
    bindings.bind(":color", record.color());
}

std::shared_ptr<SqlGangData> SqlGangRepository::read(const SqLiteRow &row) const
{
    const int gangType = row.getInt("gangType");
    const QString color = row.getQString("color");
    return std::make_shared<SqlGangData>(static_cast<std::uint64_t>(row.getInt64("id")), color, gangType);
}

void SqlGangRepository::registerDeleteQueries(IQueryRepository &queries)
{
    m_deleteQueryId = queries.registerQuery(QueryType::Delete, "DELETE FROM Gang WHERE id = :id");
}

void SqlGangRepository::forgetDeleteQueries()
{
    // The id belongs to the statement registered last; resetting it keeps remove from naming an
    // old one.
    m_deleteQueryId = noQueryId;
}

} // namespace OrvennaDatabase
