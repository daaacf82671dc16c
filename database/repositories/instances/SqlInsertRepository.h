#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlInsertData.h"

#include "model/blocks/IInsert.h"

namespace OrvennaDatabase {

// Stores every insert point of every channel, per snapshot, in table InsertData.
class SqlInsertRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IInsert, OrvennaCore::IInsertData, SqlInsertData>
{
public:
    explicit SqlInsertRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::IInsertData> makeData(quint64 id, quint64 snapshotId,
                                                       OrvennaCore::IInsert *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
