/*
 * Declares a repository without data members of its own, which adds a record factory and a static
 * column mapping to the inherited storage code.
 */
#pragma once

#include "database/repositories/SqlRepository.h"
#include "database/repositories/records/SqlEffectData.h"

#include "model/effects/IEffect.h"

namespace OrvennaDatabase {

// Stores the effect slots, per snapshot, in table Effect.
class SqlEffectRepository
    : public Orvenna::Database::SqlRepository<OrvennaCore::IEffect, OrvennaCore::IEffectData, SqlEffectData>
{
public:
    explicit SqlEffectRepository(Orvenna::Database::ISessionDatabase *database);

    std::shared_ptr<OrvennaCore::IEffectData> makeData(quint64 id, quint64 snapshotId,
                                                       OrvennaCore::IEffect *entity) override;

    // Static, since the constructor needs the result before the base is built.
    static Definition columnMapping();
};

} // namespace OrvennaDatabase
