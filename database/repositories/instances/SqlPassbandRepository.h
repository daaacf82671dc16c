#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlPassbandData.h"

#include "model/blocks/IPassband.h"

namespace OrvennaDatabase {

// Stores every filter block of every channel, per snapshot, in table Passband.
class SqlPassbandRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IPassband, OrvennaCore::IPassbandData,
                                              SqlPassbandData>
{
public:
    explicit SqlPassbandRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::IPassbandData> makeData(quint64 id, quint64 snapshotId,
                                                         OrvennaCore::IPassband *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
