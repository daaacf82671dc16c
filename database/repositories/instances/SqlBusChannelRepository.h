#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlBusChannelData.h"

#include "model/channels/IBusChannel.h"

#include <memory>

namespace OrvennaDatabase {

// Stores the aux and group buses, the master and the matrix channels, per snapshot, in the rows of table
// Channel of types 1, 3 and 4.
class SqlBusChannelRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IBusChannel, OrvennaCore::IBusChannelData,
                                              SqlBusChannelData>
{
public:
    SqlBusChannelRepository(Orvenna::Database::ISessionDatabase *database,
                            std::shared_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    std::shared_ptr<OrvennaCore::IBusChannelData> makeData(quint64 id, quint64 snapshotId,
                                                           OrvennaCore::IBusChannel *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
