#pragma once

#include "database/ISessionDatabase.h"
#include "database/worker/DatabaseObserverRegistration.h"
#include "database/worker/IDatabaseObserver.h"

#include "model/repositories/IPluginDataRepository.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Orvenna {
namespace Database {

// Table PluginData: one byte array per core plug-in. Only the ids are kept in memory.
class SqlPluginDataRepository : public Orvenna::Core::IPluginDataRepository, public IDatabaseObserver
{
public:
    explicit SqlPluginDataRepository(ISessionDatabase &database);

    std::string pluginData(quint16 pluginId) override;
    void setPluginData(quint16 pluginId, const QByteArray &data) override;

    void databaseOpened(IQueryRepository &queries) override;
    void databaseClosed() override;

private:
    // The open whose ids are known, reading them first when none are; 0 when they could not be read.
    std::uint64_t loadPluginIds();
    bool knownLocked(quint16 pluginId) const;

    ISessionDatabase &m_database;
    // Serialises the reads of the id list; only clients take it.
    std::mutex m_loadMutex;
    // Guards everything below; never held while waiting for the database thread.
    mutable std::mutex m_listLock;
    QueryId m_insertQueryId = noQueryId;
    QueryId m_updateQueryId = noQueryId;
    std::vector<quint16> m_pluginIds;
    std::atomic<std::uint64_t> m_generation{0};
    std::uint64_t m_loadedGeneration = 0;
    DatabaseObserverRegistration m_registration;
};

} // namespace Database
} // namespace Orvenna
