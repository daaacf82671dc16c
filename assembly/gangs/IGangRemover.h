#pragma once

namespace OrvennaCore {

template <typename T> class Gang;

// Drops a gang from its owner's list and deletes its record.
template <typename T> class IGangRemover
{
public:
    virtual ~IGangRemover() = default;
    virtual void removeGang(Gang<T> *gang) = 0;
};

} // namespace OrvennaCore
