/*
 * Declares the repository for graphic equalisers, naming the entity, the data interface and the
 * concrete record as the template arguments of the base.
 */
#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlGraphicEqualiserData.h"

#include "model/blocks/IGraphicEqualiser.h"

namespace OrvennaDatabase {

// Stores the graphic equalisers, per snapshot, in table GraphicEqualiser.
class SqlGraphicEqualiserRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IGraphicEqualiser,
                                              OrvennaCore::IGraphicEqualiserData, SqlGraphicEqualiserData>
{
public:
    explicit SqlGraphicEqualiserRepository(Orvenna::Database::ISessionDatabase *database);

    // Creates a new record at each call and keeps no reference to it in this class.
    std::shared_ptr<OrvennaCore::IGraphicEqualiserData>
    makeData(quint64 id, quint64 snapshotId, OrvennaCore::IGraphicEqualiser *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
