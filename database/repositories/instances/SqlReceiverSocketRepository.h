#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlReceiverSocketData.h"

#include "database/tables/ISocketDeleteListener.h"
#include "model/io/IReceiverSocket.h"

#include <atomic>

namespace OrvennaDatabase {

// Stores the routing of every receiver socket, per snapshot, in table ReceiverSocket.
class SqlReceiverSocketRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IReceiverSocket, OrvennaCore::IReceiverSocketData,
                                              SqlReceiverSocketData>,
      public ISocketDeleteListener
{
public:
    explicit SqlReceiverSocketRepository(Orvenna::Database::ISessionDatabase *database);
    ~SqlReceiverSocketRepository() override;

    std::shared_ptr<OrvennaCore::IReceiverSocketData> makeData(quint64 id, quint64 snapshotId,
                                                               OrvennaCore::IReceiverSocket *entity) override;

    static Definition columnMapping();

    // A deleted sender socket is routed to by nobody, in the cache and in every stored
    // snapshot, saved values included; a deleted receiver socket leaves the cache.
    void socketInfoDeleted(quint64 id, int socketType) override;

    void databaseOpened(Orvenna::Database::IQueryRepository &queries) override;
    void databaseClosed() override;

private:
    void clearStoredRoutes(quint64 socketId);

    std::atomic<Orvenna::Database::QueryId> m_clearRouteQueryId{Orvenna::Database::noQueryId};
    std::atomic<Orvenna::Database::QueryId> m_clearSavedRouteQueryId{Orvenna::Database::noQueryId};
};

} // namespace OrvennaDatabase
