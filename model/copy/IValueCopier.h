#pragma once

#include <memory>

namespace Orvenna::Core {

// Copies an entity's values into its record.
template <typename Entity, typename Data> class IValueCopier
{
public:
    virtual ~IValueCopier() = default;

    // Without force nothing is copied unless the entity keeps per-snapshot data.
    virtual void copy(Entity *entity, const std::shared_ptr<Data> &record, bool force) = 0;
};

} // namespace Orvenna::Core
