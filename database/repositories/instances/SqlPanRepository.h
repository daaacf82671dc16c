#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlPanData.h"

#include "model/blocks/IPanner.h"

namespace OrvennaDatabase {

// Stores the pan blocks, per snapshot, in table Pan.
class SqlPanRepository
    : public Orvenna::Database::SqlRepository<Orvenna::Core::IPanner, OrvennaCore::IPanData, SqlPanData>
{
public:
    explicit SqlPanRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::IPanData> makeData(quint64 id, quint64 snapshotId,
                                                    Orvenna::Core::IPanner *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
