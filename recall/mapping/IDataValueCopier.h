#pragma once

#include "recall/mapping/MappingData.h"

#include <QtGlobal>

namespace Orvenna::Core {

// Recalls a record into its entity.
template <typename Entity, typename Data> class IDataValueCopier
{
public:
    virtual ~IDataValueCopier() = default;

    // Field by field as far as the snapshot's recall scope allows; fields outside it take
    // the entity's value into the record.
    virtual void copyScoped(const GuardedRecord<Data> &record, Entity *entity, quint64 snapshotId) = 0;
    // Every field, no scope asked, Properties told even when unchanged.
    virtual void copyAll(const GuardedRecord<Data> &record, Entity *entity) = 0;
    // True when the record stores what the other record stores in every field.
    virtual bool storesSame(const GuardedRecord<Data> &record, const Data &other) = 0;
    // The copier's own predicate alone, asked only when it may change the entity: the object
    // predicates copy the stored recall-safe switch into it.
    virtual void askScope(Entity *entity, quint64 snapshotId) = 0;
};

} // namespace Orvenna::Core
