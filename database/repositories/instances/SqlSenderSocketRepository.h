#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlSenderSocketData.h"

#include "database/tables/ISocketDeleteListener.h"
#include "model/io/ISenderSocket.h"

namespace OrvennaDatabase {

// Stores the input settings of every sender socket, per snapshot, in table SenderSocket.
class SqlSenderSocketRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::ISenderSocket, OrvennaCore::ISenderSocketData,
                                              SqlSenderSocketData>,
      public ISocketDeleteListener
{
public:
    explicit SqlSenderSocketRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::ISenderSocketData> makeData(quint64 id, quint64 snapshotId,
                                                             OrvennaCore::ISenderSocket *entity) override;

    static Definition columnMapping();

    // A deleted input socket leaves the cache; other socket types are not stored here.
    void socketInfoDeleted(quint64 id, int socketType) override;
};

} // namespace OrvennaDatabase
