#pragma once

namespace Orvenna::Core {

// Told once per snapshot load, before any entity is loaded.
class ISnapshotLoadObserver
{
public:
    virtual ~ISnapshotLoadObserver() = default;

    virtual void snapshotLoadStarting() = 0;
};

} // namespace Orvenna::Core
