#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlInputData.h"

#include "model/blocks/IInput.h"

namespace OrvennaDatabase {

// Stores the input stage of every channel, per snapshot, in table Input.
class SqlInputRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IInput, OrvennaCore::IInputData, SqlInputData>
{
public:
    explicit SqlInputRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::IInputData> makeData(quint64 id, quint64 snapshotId,
                                                      OrvennaCore::IInput *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
