#pragma once

#include "recall/mapping/IEntityToDataStorageMapping.h"

#include <memory>

namespace Orvenna::Core {

// Makes the binding of an entity, its field mappings already attached.
template <typename Entity, typename Data> class IEntityToDataStorageMappingFactory
{
public:
    virtual ~IEntityToDataStorageMappingFactory() = default;

    virtual std::unique_ptr<IEntityToDataStorageMapping<Data>> create(Entity *entity) = 0;
    // Every binding made here drops its extra targets, at once.
    virtual void clearAllExtraTargets() = 0;
};

} // namespace Orvenna::Core
