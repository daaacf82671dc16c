#pragma once

#include <QtGlobal>

namespace OrvennaCore {

// Told that a record of the snapshot now differs from its saved values.
class ISnapshotChangeListerner
{
public:
    virtual ~ISnapshotChangeListerner() = default;

    virtual void snapshotChanged(quint64 snapshotId) = 0;
};

} // namespace OrvennaCore
