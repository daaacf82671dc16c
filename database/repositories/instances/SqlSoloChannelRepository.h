#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlSoloChannelData.h"

#include "model/channels/ISoloChannel.h"

#include <memory>

namespace OrvennaDatabase {

// Stores the solo channels, per snapshot, in the rows of table Channel of type 5.
class SqlSoloChannelRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::ISoloChannel, OrvennaCore::ISoloChannelData,
                                              SqlSoloChannelData>
{
public:
    SqlSoloChannelRepository(Orvenna::Database::ISessionDatabase *database,
                             std::shared_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    std::shared_ptr<OrvennaCore::ISoloChannelData> makeData(quint64 id, quint64 snapshotId,
                                                            OrvennaCore::ISoloChannel *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
