/*
 * Declares the repository for input channels, which takes its id source from the caller instead of
 * making one and relies on the base for storage.
 */
#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlInputChannelData.h"

#include "model/channels/IInputChannel.h"

#include <memory>

namespace OrvennaDatabase {

// Stores the input channels, per snapshot, in the rows of table Channel of type 0.
class SqlInputChannelRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IInputChannel, OrvennaCore::IInputChannelData,
                                              SqlInputChannelData>
{
public:
    // Takes the provider by shared pointer, so the caller may keep it and pass it to other
    // repositories too.
    SqlInputChannelRepository(Orvenna::Database::ISessionDatabase *database,
                              std::shared_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    std::shared_ptr<OrvennaCore::IInputChannelData> makeData(quint64 id, quint64 snapshotId,
                                                             OrvennaCore::IInputChannel *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
