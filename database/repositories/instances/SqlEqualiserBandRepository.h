/*
 * Declares a repository for records addressed by channel number, channel type and band number,
 * supplying only the record factory and the column layout and inheriting the storage code.
 */
#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlEqualiserBandData.h"

#include "model/blocks/IEqualiserBand.h"

namespace OrvennaDatabase {

// Stores the bands of the channel equalisers, per snapshot, in table EqualiserBand.
class SqlEqualiserBandRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IEqualiserBand, Orvenna::Core::IEqualiserBandData,
                                              SqlEqualiserBandData>
{
public:
    explicit SqlEqualiserBandRepository(Orvenna::Database::ISessionDatabase *database);

    // Reads only the key values of entity, which must not be null.
    std::shared_ptr<Orvenna::Core::IEqualiserBandData> makeData(quint64 id, quint64 snapshotId,
                                                                OrvennaCore::IEqualiserBand *entity) override;

    static Definition columnMapping();
};

} // namespace OrvennaDatabase
