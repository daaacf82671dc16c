/*
 * Builds the name from the number the record already carries: 7 gives "Snapshot 7".
 */
#include "recall/snapshots/DefaultSnapshotDataProvider.h"

#include "model/records/ISnapshotData.h"

namespace OrvennaCore {

void DefaultSnapshotDataProvider::provide(ISnapshotData &record)
{
    record.setName(QStringLiteral("Snapshot %1").arg(record.number()));
    record.setNote(QString());
}

} // namespace OrvennaCore
