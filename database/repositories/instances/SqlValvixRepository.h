#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlValvixData.h"

#include "model/blocks/IValvix.h"

namespace OrvennaDatabase {

// Stores the tube-saturation block of every channel, per snapshot, in table Valvix.
class SqlValvixRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IValvix, OrvennaCore::IValvixData, SqlValvixData>
{
public:
    explicit SqlValvixRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::IValvixData> makeData(quint64 id, quint64 snapshotId,
                                                       OrvennaCore::IValvix *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
