#pragma once

#include "model/DataLoadContext.h"

namespace OrvennaCore {

class ISession;
class ISnapshotContext;

// Moves one snapshot into the live model; for a snapshot being created it
// fills the snapshot's records from the live model instead.
class ISnapshotDataLoader
{
public:
    virtual ~ISnapshotDataLoader() = default;

    virtual void load(ISession &session, ISnapshotContext &context,
                      const Orvenna::Core::DataLoadContext &loadContext) = 0;
};

} // namespace OrvennaCore
