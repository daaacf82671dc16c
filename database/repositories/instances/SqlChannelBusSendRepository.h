/*
 * Declares the repository for channel-to-bus sends, which combines the generic SqlRepository with
 * a record type and a column mapping of its own.
 */
#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlChannelBusSendData.h"

#include "model/blocks/IChannelBusSend.h"

namespace OrvennaDatabase {

// Stores the sends of channels to buses, per snapshot, in table ChannelBusSend.
class SqlChannelBusSendRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IChannelBusSend, OrvennaCore::IChannelBusSendData,
                                              SqlChannelBusSendData>
{
public:
    explicit SqlChannelBusSendRepository(Orvenna::Database::ISessionDatabase *database);

    // Takes the channel number, channel type and bus number from the entity.
    std::shared_ptr<OrvennaCore::IChannelBusSendData> makeData(quint64 id, quint64 snapshotId,
                                                               OrvennaCore::IChannelBusSend *entity) override;

    // Static, so the constructor can call it while preparing the base class arguments.
    static Definition columnMapping();
};

} // namespace OrvennaDatabase
