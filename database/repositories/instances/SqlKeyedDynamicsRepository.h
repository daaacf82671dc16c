#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlKeyedDynamicsData.h"

#include "model/blocks/IKeyedDynamics.h"

#include <memory>

namespace OrvennaDatabase {

// Stores the keyed dynamics blocks, per snapshot, in the rows of table Dynamics of dynamics type 1.
class SqlKeyedDynamicsRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IKeyedDynamics, OrvennaCore::IKeyedDynamicsData,
                                              SqlKeyedDynamicsData>
{
public:
    SqlKeyedDynamicsRepository(Orvenna::Database::ISessionDatabase *database,
                               std::shared_ptr<Orvenna::Database::IIdentityProvider> identityProvider);

    std::shared_ptr<OrvennaCore::IKeyedDynamicsData> makeData(quint64 id, quint64 snapshotId,
                                                              OrvennaCore::IKeyedDynamics *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
