#pragma once

#include "model/copy/IValueCopier.h"
#include "model/repositories/ISnapshotAwareRepository.h"

#include <QtGlobal>

#include <memory>
#include <optional>

namespace OrvennaCore {

// The stored records of one kind of entity, one per entity and snapshot.
template <typename Entity, typename Data> class IRepository : public ISnapshotAwareRepository
{
public:
    // The entity's record of the snapshot; empty when none is stored. With keepValues
    // false its values are first reverted to the saved ones.
    virtual std::shared_ptr<Data> find(Entity *entity, quint64 snapshotId, bool keepValues) = 0;
    // A new record with a new id, filled by the copier (forced for snapshot 0), stored.
    // Empty when no record can be made.
    virtual std::shared_ptr<Data> create(Entity *entity, quint64 snapshotId,
                                         Orvenna::Core::IValueCopier<Entity, Data> &copier) = 0;
    // The entity's record of snapshot 0, created when missing.
    virtual std::shared_ptr<Data> sessionData(Entity *entity,
                                              Orvenna::Core::IValueCopier<Entity, Data> &copier) = 0;
    // A new record with the entity's keys and default values; not stored.
    virtual std::shared_ptr<Data> makeData(quint64 id, quint64 snapshotId, Entity *entity) = 0;
    // A count that grows with every change of the record's live or saved values; empty when
    // the repository does not count them.
    virtual std::optional<quint64> changeCount(const Data &) const { return std::nullopt; }
};

} // namespace OrvennaCore
