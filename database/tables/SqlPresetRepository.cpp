/*
 * Stores presets without keeping rows in memory: reads run a SELECT and wait for the result, while
 * changes pass a registered statement to execute. databaseOpened registers the three statements
 * and databaseClosed forgets them, and both raise m_generation. insertPreset compares that counter
 * to notice a change of file between taking an id and using it. m_queryLock guards the statement
 * ids; the reads do without it.
 */
#include "database/tables/SqlPresetRepository.h"

#include "database/DatabaseLog.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/worker/IQueryRepository.h"

#include <QDebug>
#include <QString>

#include <exception>

namespace Orvenna {
namespace Database {

using Orvenna::Core::PresetHeader;

// m_registration comes last among the members, so the provider and the statement ids are ready
// before it receives this.
SqlPresetRepository::SqlPresetRepository(ISessionDatabase &database,
                                         std::unique_ptr<IIdentityProvider> identityProvider)
    : m_database(database), m_identityProvider(std::move(identityProvider)), m_registration(database, this)
{}

qint64 SqlPresetRepository::insertPreset(const PresetHeader &details, const QByteArray &data)
{
    // The id must come from the file the INSERT goes to.
    const std::uint64_t generation = m_generation.load();
    // Called before m_queryLock is taken, so that any wait for an id happens outside the lock.
    const std::uint64_t id = m_identityProvider->nextId();
    std::lock_guard lock(m_queryLock);
    // Open and close take the same lock, so these checks still hold when the statement is passed
    // on. An id taken at generation 1 is given up after a close and a reopen, which bring the
    // counter to 3.
    if (id == 0 || m_insertQueryId == noQueryId || generation != m_generation.load())
        return 0;
    SqLiteBindings bindings(id, 8);
    bindings.bind(":id", static_cast<unsigned long long>(id));
    bindings.bind(":type", static_cast<quint16>(details.type));
    bindings.bind(":subType", details.subType);
    bindings.bind(":creationScope", static_cast<quint16>(details.creationScope));
    bindings.bind(":name", details.name);
    bindings.bind(":presetGroup", details.presetGroup);
    bindings.bind(":notes", details.notes);
    bindings.bind(":data", QString::fromUtf8(data));
    m_database.execute(m_insertQueryId, std::move(bindings));
    return static_cast<qint64>(id);
}

void SqlPresetRepository::removePreset(qint64 id)
{
    std::lock_guard lock(m_queryLock);
    SqLiteBindings bindings(static_cast<std::uint64_t>(id), 1);
    bindings.bind(":id", static_cast<long long>(id));
    m_database.execute(m_deleteQueryId, std::move(bindings));
}

std::map<qint64, PresetHeader> SqlPresetRepository::presets() const
{
    // Shared with the row callback, so the map lives as long as either side needs it.
    auto presets = std::make_shared<std::map<qint64, PresetHeader>>();
    try {
        m_database
            .load(
                "SELECT id, type, subType, creationScope, name, presetGroup, notes FROM Preset;",
                [presets](const SqLiteRow &row) {
                    PresetHeader details;
                    // The numbers follow the column order of the SELECT, from id at 0 to notes at
                    // 6. Adding or moving a column there means renumbering here.
                    details.type = static_cast<quint32>(row.getInt(1));
                    details.subType = static_cast<quint16>(row.getInt(2));
                    details.creationScope = static_cast<quint16>(row.getInt(3));
                    details.name = QString::fromStdString(row.getString(4));
                    details.presetGroup = QString::fromStdString(row.getString(5));
                    details.notes = QString::fromStdString(row.getString(6));
                    presets->emplace(row.getInt64(0), details);
                },
                [] {})
            .get();
    } catch (const std::exception &exception) {
        // A failure is only logged; the caller gets the rows collected so far, possibly none.
        qCCritical(databaseLog) << "Unable to load presets. Exception was:" << exception.what();
    }
    return *presets;
}

QByteArray SqlPresetRepository::presetData(qint64 id) const
{
    // Stays empty when no row has this id and also when the load fails, so the caller cannot tell
    // the two apart.
    auto data = std::make_shared<QByteArray>();
    try {
        m_database
            .load(
                "SELECT data FROM Preset WHERE id = " + std::to_string(id),
                [data](const SqLiteRow &row) { *data = row.getByteArray(0); }, [] {})
            .get();
    } catch (const std::exception &exception) {
        qCCritical(databaseLog) << "Unable to load data for preset with id:" << id
                                << ". Exception was:" << exception.what();
    }
    return *data;
}

bool SqlPresetRepository::updatePreset(qint64 id, const PresetHeader &details)
{
    std::lock_guard lock(m_queryLock);
    // Without a registered statement nothing is passed on, and the caller learns it from the
    // result.
    if (m_updateQueryId == noQueryId)
        return false;
    SqLiteBindings bindings(static_cast<std::uint64_t>(id), 6);
    bindings.bind(":id", static_cast<long long>(id));
    bindings.bind(":subType", details.subType);
    bindings.bind(":creationScope", static_cast<std::int32_t>(details.creationScope));
    bindings.bind(":name", details.name);
    bindings.bind(":presetGroup", details.presetGroup);
    bindings.bind(":notes", details.notes);
    m_database.execute(m_updateQueryId, std::move(bindings));
    // True means that the statement was passed on, not that a row with this id exists.
    return true;
}

void SqlPresetRepository::databaseOpened(IQueryRepository &queries)
{
    // The provider is reset before the new INSERT is registered, so insertPreset cannot pair the
    // new statement with an id left from the previous file.
    m_identityProvider->reset();
    std::lock_guard lock(m_queryLock);
    m_insertQueryId = queries.registerQuery(
        QueryType::Insert,
        "INSERT INTO Preset(id, type, subType, creationScope, name, presetGroup, notes, data) "
        "VALUES(:id, :type, :subType, :creationScope, :name, :presetGroup, :notes, :data)");
    m_updateQueryId = queries.registerQuery(
        QueryType::Update, "UPDATE Preset SET subType = :subType, creationScope = :creationScope, "
                           "name = :name, presetGroup = :presetGroup, notes = :notes WHERE id = :id");
    m_deleteQueryId = queries.registerQuery(QueryType::Delete, "DELETE FROM Preset WHERE id = :id");
    // Raised under the lock together with the new ids, so insertPreset sees both changes or
    // neither.
    ++m_generation;
}

void SqlPresetRepository::databaseClosed()
{
    // From here until the next open, insertPreset returns 0 and updatePreset returns false.
    std::lock_guard lock(m_queryLock);
    m_insertQueryId = noQueryId;
    m_updateQueryId = noQueryId;
    m_deleteQueryId = noQueryId;
    ++m_generation;
}

} // namespace Database
} // namespace Orvenna
