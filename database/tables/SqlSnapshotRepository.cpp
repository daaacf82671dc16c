/*
 * Keeps the snapshot rows in memory and maps them to and from table Snapshot. Lookups load the
 * table first and then search the list under a shared lock, while adding a reserved row holds the
 * lock exclusively. Ordinary snapshots get their id through createRecord, whereas the two reserved
 * ones use fixed ids and are left out of the list that snapshots returns.
 */
#include "database/tables/SqlSnapshotRepository.h"

#include "database/sqlite/SqLiteRow.h"

#include "model/records/ISnapshotDataProvider.h"

#include <algorithm>

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlSnapshotRepository::SqlSnapshotRepository(ISessionDatabase &database,
                                             std::unique_ptr<IIdentityProvider> identityProvider)
    : BaseRepository(database, QStringLiteral("Snapshot"), std::move(identityProvider))
{}

// Creates a snapshot under an id that createRecord supplies. The lambda borrows the provider by
// reference, so it must run before this call returns.
std::weak_ptr<OrvennaCore::ISnapshotData>
SqlSnapshotRepository::create(quint16 number, OrvennaCore::ISnapshotDataProvider &provider)
{
    return createRecord([number, &provider](std::uint64_t id) {
        auto record = std::make_shared<SqlSnapshotData>(id, number);
        // Filled before the record is handed back to createRecord, so what gets stored already
        // carries the provider's values.
        provider.provide(*record);
        return record;
    });
}

// Returns the first tracked record with this number, or an empty pointer. Unlike snapshots, it
// does not skip the reserved rows.
std::weak_ptr<OrvennaCore::ISnapshotData> SqlSnapshotRepository::findByNumber(quint16 number)
{
    ensureLoaded();
    std::shared_lock lock(m_listLock);
    return firstLocked([number](const SqlSnapshotData &record) { return record.number() == number; });
}

// Hands removeFirst both halves of the deletion: the predicate for the tracked record and the
// bound query for the table row.
void SqlSnapshotRepository::remove(quint64 id)
{
    SqLiteBindings bindings(0, 1);
    bindings.bind(":id", static_cast<unsigned long long>(id));
    removeFirst([id](const SqlSnapshotData &record) { return record.id() == id; }, m_deleteQueryId,
                std::move(bindings));
}

void SqlSnapshotRepository::ensureSessionSnapshot()
{
    ensureReserved(sessionSnapshotId, sessionSnapshotNumber);
}

void SqlSnapshotRepository::ensureSessionContextSnapshot()
{
    ensureReserved(sessionContextSnapshotId, sessionContextSnapshotNumber);
}

// Adds the reserved row only if no tracked record has its id, so repeated calls leave an existing
// row and its contents alone.
void SqlSnapshotRepository::ensureReserved(quint64 id, quint16 number)
{
    const std::uint64_t generation = ensureLoaded();
    if (generation == 0)
        return;
    // Held from the search to the insert; with a gap between them, two threads could both miss the
    // row and both insert the same id.
    std::unique_lock lock(m_listLock);
    if (firstLocked([id](const SqlSnapshotData &record) { return record.id() == id; }))
        return;
    insertAndTrack(std::make_shared<SqlSnapshotData>(id, number), generation);
}

// Returns the ordinary snapshots in ascending number order, as weak pointers that do not keep
// removed records alive.
std::vector<std::weak_ptr<OrvennaCore::ISnapshotData>> SqlSnapshotRepository::snapshots()
{
    ensureLoaded();
    // Shared pointers keep the chosen records alive while they are sorted after the lock has been
    // released.
    std::vector<std::shared_ptr<SqlSnapshotData>> listed;
    {
        std::shared_lock lock(m_listLock);
        for (const auto &record : m_records)
            if (record->id() != sessionSnapshotId && record->id() != sessionContextSnapshotId)
                listed.push_back(record);
    }
    // The stable sort keeps records with equal numbers in list order: numbers 5, 2, 5 come out as
    // 2, the first 5, the second 5.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto &left, const auto &right) { return left->number() < right->number(); });
    // The braces select the iterator-range constructor, which turns each shared pointer into a
    // weak one.
    return {listed.begin(), listed.end()};
}

std::string SqlSnapshotRepository::insertStatement() const
{
    return "INSERT INTO Snapshot (id, number, name, note, unsavedChanges, gpoSnapshotBehaviour) VALUES (:id, "
           ":number, :name, :note, :unsavedChanges, :gpoSnapshotBehaviour)";
}

std::string SqlSnapshotRepository::updateStatement() const
{
    return "UPDATE Snapshot SET number = :number, name = :name, note = :note, unsavedChanges = "
           ":unsavedChanges, "
           "gpoSnapshotBehaviour = :gpoSnapshotBehaviour WHERE id = :id";
}

std::string SqlSnapshotRepository::selectStatement() const
{
    return "SELECT * FROM Snapshot";
}

// Fills the parameters of both the insert and the update, so a renamed parameter must change in
// all three places.
void SqlSnapshotRepository::bind(SqLiteBindings &bindings, const SqlSnapshotData &record) const
{
    bindings.bind(":id", static_cast<unsigned long long>(record.id()));
    bindings.bind(":number", record.number());
    bindings.bind(":name", record.name());
    bindings.bind(":note", record.note());
    bindings.bind(":unsavedChanges", record.hasUnsavedChanges());
    bindings.bind(":gpoSnapshotBehaviour", record.gpoSnapshotBehaviour());
}

std::shared_ptr<SqlSnapshotData> SqlSnapshotRepository::read(const SqLiteRow &row) const
{
    // Narrowed from int to 16 bits, so a stored 65536 would become 0.
    const auto number = static_cast<quint16>(row.getInt("number"));
    auto record = std::make_shared<SqlSnapshotData>(static_cast<std::uint64_t>(row.getInt64("id")), number);
    // The setters emit their signals, but nothing can be connected to a record that was made a
    // moment ago.
    record->setName(row.getQString("name"));
    record->setNote(row.getQString("note"));
    record->setHasUnsavedChanges(row.getBool("unsavedChanges"));
    record->setGpoSnapshotBehaviour(static_cast<quint8>(row.getInt("gpoSnapshotBehaviour")));
    return record;
}

// Keeps the id that the query repository returns, which remove later uses to name its statement.
void SqlSnapshotRepository::registerDeleteQueries(IQueryRepository &queries)
{
    m_deleteQueryId = queries.registerQuery(QueryType::Delete, "DELETE FROM Snapshot WHERE id = :id");
}

// Drops the id so that it cannot be used after the registration it belongs to.
void SqlSnapshotRepository::forgetDeleteQueries()
{
    m_deleteQueryId = noQueryId;
}

} // namespace OrvennaDatabase
