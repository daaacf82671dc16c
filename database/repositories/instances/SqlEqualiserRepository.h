/*
 * Declares the repository for equalisers keyed by channel number and type, adding a record factory
 * and a column layout to the inherited storage code.
 */
#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlEqualiserData.h"

#include "model/blocks/IEqualiser.h"

namespace OrvennaDatabase {

// Stores the channel equalisers, per snapshot, in table Equaliser.
class SqlEqualiserRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IEqualiser, OrvennaCore::IEqualiserData,
                                              SqlEqualiserData>
{
public:
    explicit SqlEqualiserRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::IEqualiserData> makeData(quint64 id, quint64 snapshotId,
                                                          OrvennaCore::IEqualiser *entity) override;

    // Needs no instance, so the constructor can use it while the base is still to be built.
    static Definition columnMapping();
};

} // namespace OrvennaDatabase
