#pragma once

#include "model/records/ISnapshotDataProvider.h"

namespace OrvennaCore {

// Names a new snapshot after its number, with an empty note.
class DefaultSnapshotDataProvider : public ISnapshotDataProvider
{
public:
    void provide(ISnapshotData &record) override;
};

} // namespace OrvennaCore
