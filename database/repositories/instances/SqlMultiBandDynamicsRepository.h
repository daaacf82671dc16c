#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlMultiBandDynamicsData.h"

#include "model/blocks/IMultiBandDynamics.h"

#include <memory>

namespace OrvennaDatabase {

// Stores the multiband dynamics blocks, per snapshot, in the rows of table Dynamics of dynamics type 0.
class SqlMultiBandDynamicsRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IMultiBandDynamics,
                                              OrvennaCore::IMultiBandDynamicsData, SqlMultiBandDynamicsData>
{
public:
    SqlMultiBandDynamicsRepository(Orvenna::Database::ISessionDatabase *database,
                                   std::shared_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    std::shared_ptr<OrvennaCore::IMultiBandDynamicsData>
    makeData(quint64 id, quint64 snapshotId, OrvennaCore::IMultiBandDynamics *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
