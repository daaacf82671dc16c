#pragma once

#include <QtGlobal>

namespace OrvennaCore {

// One snapshot of the session as the recall sees it.
class ISnapshotContext
{
public:
    virtual ~ISnapshotContext() = default;

    // The stored record's id.
    virtual quint64 id() const = 0;
    // Bracket the filling of a newly created snapshot.
    virtual void beginCreation() = 0;
    virtual void endCreation() = 0;
};

} // namespace OrvennaCore
