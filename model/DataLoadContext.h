#pragma once

#include <QtGlobal>

namespace Orvenna::Core {

// What a recall of one snapshot is asked to do.
struct DataLoadContext
{
    quint64 snapshotId = 0;
    // Keep the live values instead of the stored ones.
    bool keepValues = false;
    bool applyDefaults = false;
};

} // namespace Orvenna::Core
