/*
 * Connects macros with their table and keeps their ids within 16 bits, both for new records and
 * for rows read back. Records are built by create or read, and connectWriteBack ties their
 * dataChanged signal to a write. Macros are removed by macroIndex and not by id, so the record
 * match and the DELETE in remove must use the same column.
 */
#include "database/tables/SqlMacroRepository.h"

#include "database/DatabaseLog.h"
#include "database/sqlite/SqLiteRow.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlMacroRepository::SqlMacroRepository(ISessionDatabase &database,
                                       std::unique_ptr<IIdentityProvider> identityProvider, QObject *parent)
    : QObject(parent), BaseRepository(database, QStringLiteral("Macro"), std::move(identityProvider))
{}

QList<std::weak_ptr<OrvennaCore::IMacroData>> SqlMacroRepository::all() const
{
    // The interface makes all const, but the first call may have to load the table, hence the
    // cast. It relies on the repository object itself not being declared const.
    const_cast<SqlMacroRepository *>(this)->ensureLoaded();
    const auto macros = copies<OrvennaCore::IMacroData>([](const SqlMacroData &) { return true; });
    return {macros.begin(), macros.end()};
}

std::weak_ptr<OrvennaCore::IMacroData> SqlMacroRepository::create(int macroIndex, int modelIndex)
{
    return createRecord(
        [macroIndex](std::uint64_t id) -> std::shared_ptr<SqlMacroData> {
            // An id beyond 16 bits would meet another macro's row in the macro model.
            if (id > largestMacroId) {
                qCWarning(databaseLog)
                    << "Unable to create macro: no macro id up to" << largestMacroId << "is left.";
                return nullptr;
            }
            // Nothing is connected to the new record yet, so the signal from setMacroIndex reaches
            // nobody here.
            auto record = std::make_shared<SqlMacroData>(id);
            record->setMacroIndex(macroIndex);
            return record;
        },
        [this, modelIndex](SqlMacroData &record) {
            // A negative modelIndex asks for a default, the size of m_records when this callback
            // runs: -1 with a size of 3 gives 3, while 0 is kept as given.
            record.setModelIndex(modelIndex < 0 ? static_cast<int>(m_records.size()) : modelIndex);
        });
}

bool SqlMacroRepository::remove(int macroIndex)
{
    SqLiteBindings bindings(0, 1);
    bindings.bind(":macroIndex", macroIndex);
    return removeFirst([macroIndex](const SqlMacroData &record) { return record.macroIndex() == macroIndex; },
                       m_deleteQueryId, std::move(bindings));
}

std::string SqlMacroRepository::insertStatement() const
{
    // SQLite ignores the case of table names, so macro and Macro are the same table.
    return "INSERT INTO macro (id, macroIndex, modelIndex) VALUES (:id, :macroIndex, :modelIndex)";
}

std::string SqlMacroRepository::updateStatement() const
{
    return "UPDATE Macro SET macroIndex = :macroIndex, modelIndex = :modelIndex WHERE id = :id";
}

std::string SqlMacroRepository::selectStatement() const
{
    // The rows arrive in model order, which read itself does not establish.
    return "SELECT * FROM Macro ORDER BY modelIndex ASC";
}

void SqlMacroRepository::bind(SqLiteBindings &bindings, const SqlMacroData &record) const
{
    bindings.bind(":id", record.id());
    bindings.bind(":macroIndex", record.macroIndex());
    bindings.bind(":modelIndex", record.modelIndex());
}

std::shared_ptr<SqlMacroData> SqlMacroRepository::read(const SqLiteRow &row) const
{
    const std::int64_t id = row.getInt64("id");
    // The sign is tested before the cast, since a negative id would turn into a huge unsigned one.
    // Id 65535 is accepted; 65536 is logged and gives no record, though its row stays in the
    // table.
    if (id < 0 || static_cast<std::uint64_t>(id) > largestMacroId) {
        qCWarning(databaseLog) << "Macro row with id" << id
                               << "is beyond the macro id range and stays untracked.";
        return nullptr;
    }
    auto record = std::make_shared<SqlMacroData>(static_cast<std::uint64_t>(id));
    // Filling the record before anyone can connect to it means that loading a row does not cause a
    // write of the same row.
    record->setMacroIndex(row.getInt("macroIndex"));
    record->setModelIndex(row.getInt("modelIndex"));
    return record;
}

void SqlMacroRepository::registerDeleteQueries(IQueryRepository &queries)
{
    m_deleteQueryId =
        queries.registerQuery(QueryType::Delete, "DELETE FROM Macro WHERE macroIndex = :macroIndex");
}

void SqlMacroRepository::forgetDeleteQueries()
{
    m_deleteQueryId = noQueryId;
}

void SqlMacroRepository::connectWriteBack(SqlMacroData &record, std::function<void()> write)
{
    // With this as the context object, Qt runs write in the repository's thread; a change made in
    // another thread is queued and needs an event loop here. The connection ends when either the
    // record or the repository is destroyed.
    connect(&record, &SqlMacroData::dataChanged, this, std::move(write));
}

} // namespace OrvennaDatabase
