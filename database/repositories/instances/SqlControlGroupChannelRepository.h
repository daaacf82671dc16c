/*
 * Declares the repository for control-group channels, which share table Channel with other channel
 * types and are told apart by the type column.
 */
#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlControlGroupChannelData.h"

#include "model/channels/IControlGroupChannel.h"

#include <memory>

namespace OrvennaDatabase {

// Stores the control-group channels, per snapshot, in the rows of table Channel of type 2.
class SqlControlGroupChannelRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IControlGroupChannel,
                                              OrvennaCore::IControlGroupChannelData,
                                              SqlControlGroupChannelData>
{
public:
    // The provider has to yield ids that are unique across all of Channel, not just among control
    // groups.
    SqlControlGroupChannelRepository(Orvenna::Database::ISessionDatabase *database,
                                     std::shared_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    std::shared_ptr<OrvennaCore::IControlGroupChannelData>
    makeData(quint64 id, quint64 snapshotId, OrvennaCore::IControlGroupChannel *entity) override;

    // Needs no instance, so it can run before the base class is constructed.
    static Definition columnMapping();
};

} // namespace OrvennaDatabase
