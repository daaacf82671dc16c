#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlMatrixBusSendData.h"

#include "model/blocks/IMatrixBusSend.h"

namespace OrvennaDatabase {

// Stores every send of a bus into a matrix input, per snapshot, in table MatrixBusSend.
class SqlMatrixBusSendRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IMatrixBusSend, OrvennaCore::IMatrixBusSendData,
                                              SqlMatrixBusSendData>
{
public:
    explicit SqlMatrixBusSendRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::IMatrixBusSendData> makeData(quint64 id, quint64 snapshotId,
                                                              OrvennaCore::IMatrixBusSend *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
