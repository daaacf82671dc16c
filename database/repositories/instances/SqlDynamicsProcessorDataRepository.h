/*
 * Declares the repository for dynamics processors, which supplies SqlRepository with the record
 * type, the creation of new records and the column mapping.
 */
#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlDynamicsProcessorData.h"

#include "model/blocks/IDynamicsProcessor.h"

namespace OrvennaDatabase {

// Stores every dynamics processor of every channel, per snapshot, in table DynamicProcessor.
class SqlDynamicsProcessorDataRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IDynamicsProcessor,
                                              OrvennaCore::IDynamicsProcessorData, SqlDynamicsProcessorData>
{
public:
    explicit SqlDynamicsProcessorDataRepository(Orvenna::Database::ISessionDatabase *database);

    // Copies the four identifying values out of the entity.
    std::shared_ptr<OrvennaCore::IDynamicsProcessorData>
    makeData(quint64 id, quint64 snapshotId, OrvennaCore::IDynamicsProcessor *entity) override;

    // Static because the constructor needs the mapping before the base class exists.
    static Definition columnMapping();
};

} // namespace OrvennaDatabase
