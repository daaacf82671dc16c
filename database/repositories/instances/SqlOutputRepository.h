#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlOutputData.h"

#include "model/blocks/IOutput.h"

namespace OrvennaDatabase {

// Stores the output block of every channel, per snapshot, in table Output.
class SqlOutputRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IOutput, OrvennaCore::IOutputData, SqlOutputData>
{
public:
    explicit SqlOutputRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::IOutputData> makeData(quint64 id, quint64 snapshotId,
                                                       OrvennaCore::IOutput *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
