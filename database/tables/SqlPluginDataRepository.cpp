/*
 * Reads and writes one block of data per plug-in id, and remembers which ids have a row in order
 * to choose between INSERT and UPDATE. Both public calls first go through loadPluginIds, which
 * returns the generation its list belongs to. Each open and close raises the generation, so a list
 * read from one file is not applied to another. Where both locks are needed, m_loadMutex is taken
 * before m_listLock.
 */
#include "database/tables/SqlPluginDataRepository.h"

#include "database/DatabaseLog.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/worker/IQueryRepository.h"

#include <QDebug>
#include <QString>

#include <algorithm>
#include <exception>
#include <memory>

namespace Orvenna {
namespace Database {

// m_registration is declared last, so the locks, ids and counters exist before it receives this.
SqlPluginDataRepository::SqlPluginDataRepository(ISessionDatabase &database)
    : m_database(database), m_registration(database, this)
{}

std::string SqlPluginDataRepository::pluginData(quint16 pluginId)
{
    if (loadPluginIds() == 0)
        return {};
    {
        std::lock_guard lock(m_listLock);
        // An id without a row is answered here, without a query.
        if (!knownLocked(pluginId))
            return {};
    }
    // The inner block has released m_listLock by now, because get waits and the open and close
    // callbacks need that lock.
    auto data = std::make_shared<std::string>();
    try {
        m_database
            .load(
                "SELECT data FROM PluginData WHERE pluginId = " + std::to_string(pluginId),
                [data](const SqLiteRow &row) { *data = row.getString("data"); }, [] {})
            .get();
    } catch (const std::exception &exception) {
        qCWarning(databaseLog).noquote()
            << QString("Unable to load plugin data. Exception was: %1").arg(exception.what());
        return {};
    }
    return *data;
}

void SqlPluginDataRepository::setPluginData(quint16 pluginId, const QByteArray &data)
{
    const std::uint64_t generation = loadPluginIds();
    std::lock_guard lock(m_listLock);
    // The file may have changed since loadPluginIds returned. With a list from generation 1, a
    // close sets m_loadedGeneration to 0, and the write is dropped.
    if (generation == 0 || generation != m_loadedGeneration)
        return;
    const bool known = knownLocked(pluginId);
    const QueryId queryId = known ? m_updateQueryId : m_insertQueryId;
    if (queryId == noQueryId)
        return;
    // The id is noted at once, so a second write for a new plug-in picks UPDATE even if its INSERT
    // has not run yet.
    if (!known)
        m_pluginIds.push_back(pluginId);
    SqLiteBindings bindings(pluginId, 2);
    bindings.bind(":id", static_cast<unsigned long long>(pluginId));
    bindings.bind(":data", data);
    m_database.execute(queryId, std::move(bindings));
}

std::uint64_t SqlPluginDataRepository::loadPluginIds()
{
    const auto loaded = [this]() -> std::uint64_t {
        std::lock_guard lock(m_listLock);
        // An empty list counts as not loaded, so an empty table is read again on the next call.
        return m_pluginIds.empty() ? 0 : m_loadedGeneration;
    };
    if (const auto generation = loaded())
        return generation;
    std::lock_guard load(m_loadMutex);
    // Another client may have finished the read while this one waited for m_loadMutex.
    if (const auto generation = loaded())
        return generation;

    auto ids = std::make_shared<std::vector<quint16>>();
    auto readInOpen = std::make_shared<std::uint64_t>(0);
    try {
        m_database
            .load(
                "SELECT pluginId FROM PluginData",
                [ids](const SqLiteRow &row) { ids->push_back(static_cast<quint16>(row.getInt("pluginId"))); },
                [this, readInOpen] { *readInOpen = m_generation.load(); })
            .get();
    } catch (const std::exception &exception) {
        qCWarning(databaseLog).noquote()
            << QString("Unable to load plugin ids. Exception was: %1").arg(exception.what());
        return 0;
    }
    std::lock_guard lock(m_listLock);
    // The ids count only if no open or close came after the read.
    if (*readInOpen != m_generation.load())
        return 0;
    // A client that already had this generation may have added an id during the read. Its list is
    // kept, as the rows read may lack that id and a second INSERT would follow.
    if (m_pluginIds.empty())
        m_pluginIds = *ids;
    m_loadedGeneration = *readInOpen;
    return m_loadedGeneration;
}

bool SqlPluginDataRepository::knownLocked(quint16 pluginId) const
{
    return std::find(m_pluginIds.begin(), m_pluginIds.end(), pluginId) != m_pluginIds.end();
}

void SqlPluginDataRepository::databaseOpened(IQueryRepository &queries)
{
    std::lock_guard lock(m_listLock);
    m_pluginIds.clear();
    m_insertQueryId = queries.registerQuery(QueryType::Insert,
                                            "INSERT INTO PluginData (pluginId, data) VALUES(:id, :data)");
    m_updateQueryId =
        queries.registerQuery(QueryType::Update, "UPDATE PluginData SET data = :data WHERE pluginId = :id");
    ++m_generation;
}

void SqlPluginDataRepository::databaseClosed()
{
    std::lock_guard lock(m_listLock);
    m_pluginIds.clear();
    m_insertQueryId = noQueryId;
    m_updateQueryId = noQueryId;
    ++m_generation;
    m_loadedGeneration = 0;
}

} // namespace Database
} // namespace Orvenna
