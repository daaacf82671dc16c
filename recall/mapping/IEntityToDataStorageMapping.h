#pragma once

#include "recall/mapping/MappingData.h"

#include <memory>

namespace Orvenna::Core {

// The binding of one entity to its records.
template <typename Data> class IEntityToDataStorageMapping
{
public:
    virtual ~IEntityToDataStorageMapping() = default;

    virtual bool hasCurrentTarget() const = 0;
    virtual std::weak_ptr<Data> currentTarget() const = 0;
    virtual void clearExtraTargets() = 0;
    virtual void addExtraTarget(const std::weak_ptr<Data> &target) = 0;
    virtual void removeExtraTarget(const std::weak_ptr<Data> &target) = 0;
    virtual void setCurrentTarget(const std::weak_ptr<Data> &target) = 0;
    virtual void multiEditStarted() = 0;
    virtual void multiEditEnded() = 0;
    // A record of this entity, reached under the binding's lock.
    virtual GuardedRecord<Data> guard(Data &record) = 0;
};

} // namespace Orvenna::Core
