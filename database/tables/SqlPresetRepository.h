#pragma once

#include "database/IIdentityProvider.h"
#include "database/ISessionDatabase.h"
#include "database/worker/DatabaseObserverRegistration.h"
#include "database/worker/IDatabaseObserver.h"

#include "model/repositories/IPresetRepository.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Orvenna {
namespace Database {

// Table Preset: the user's presets, read on request and written through queued statements.
class SqlPresetRepository : public Orvenna::Core::IPresetRepository, public IDatabaseObserver
{
public:
    SqlPresetRepository(ISessionDatabase &database, std::unique_ptr<IIdentityProvider> identityProvider);

    // The new row's id; 0 when nothing could be queued.
    qint64 insertPreset(const Orvenna::Core::PresetHeader &details, const QByteArray &data) override;
    void removePreset(qint64 id) override;
    std::map<qint64, Orvenna::Core::PresetHeader> presets() const override;
    QByteArray presetData(qint64 id) const override;
    // False when nothing could be queued; the type stays as inserted.
    bool updatePreset(qint64 id, const Orvenna::Core::PresetHeader &details) override;

    void databaseOpened(IQueryRepository &queries) override;
    void databaseClosed() override;

private:
    ISessionDatabase &m_database;
    const std::unique_ptr<IIdentityProvider> m_identityProvider;
    // Guards the query ids; never held while waiting for the database thread.
    std::mutex m_queryLock;
    QueryId m_insertQueryId = noQueryId;
    QueryId m_updateQueryId = noQueryId;
    QueryId m_deleteQueryId = noQueryId;
    std::atomic<std::uint64_t> m_generation{0};
    DatabaseObserverRegistration m_registration;
};

} // namespace Database
} // namespace Orvenna
