#pragma once

namespace Orvenna::Core {

// Writes one field of an entity into its binding's targets.
template <typename Data> class IDataChangedMapping
{
public:
    virtual ~IDataChangedMapping() = default;

    virtual void dataChanged() = 0;
};

} // namespace Orvenna::Core
