/*
 * Declares the repository for graphic equaliser bands, which builds records from an equaliser
 * number and a band index and inherits its storage code from the base class template.
 */
#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlGraphicEqualiserBandData.h"

#include "model/blocks/IGraphicEqualiserBand.h"

namespace OrvennaDatabase {

// Stores the bands of the graphic equalisers, per snapshot, in table GraphicEqualiserBand.
class SqlGraphicEqualiserBandRepository
    : public Orvenna::Database::SqlRepository<Orvenna::Core::IGraphicEqualiserBand,
                                              OrvennaCore::IGraphicEqualiserBandData,
                                              SqlGraphicEqualiserBandData>
{
public:
    explicit SqlGraphicEqualiserBandRepository(Orvenna::Database::ISessionDatabase *database);

    // The entity is read during the call and must not be null; the caller shares ownership of the
    // record returned.
    std::shared_ptr<OrvennaCore::IGraphicEqualiserBandData>
    makeData(quint64 id, quint64 snapshotId, Orvenna::Core::IGraphicEqualiserBand *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
