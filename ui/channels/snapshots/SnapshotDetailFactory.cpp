/*
 * Builds a SnapshotDetail and ties its change signals to the record it shows.
 */
#include "ui/channels/snapshots/SnapshotDetailFactory.h"

#include "ui/channels/snapshots/SnapshotDetail.h"

#include "model/records/ISnapshotData.h"

namespace UserInterface {

QObject *SnapshotDetailFactory::create(std::weak_ptr<OrvennaCore::ISnapshotData> data, QObject *parent)
{
    auto *detail = new SnapshotDetail(data, parent);
    // The lock keeps the record alive while the connections are made. They hold no reference to it
    // afterwards, and Qt drops them when either end is destroyed.
    if (const auto record = data.lock()) {
        const auto *source = record.get();
        using Data = OrvennaCore::ISnapshotData;
        // No argument of dataChanged is used to tell which value changed, so all six signals fire
        // and QML reads each property again.
        connect(source, &Data::dataChanged, detail, &SnapshotDetail::indexInSessionChanged);
        connect(source, &Data::dataChanged, detail, &SnapshotDetail::nameChanged);
        connect(source, &Data::dataChanged, detail, &SnapshotDetail::noteChanged);
        connect(source, &Data::dataChanged, detail, &SnapshotDetail::numberChanged);
        connect(source, &Data::dataChanged, detail, &SnapshotDetail::unsavedChangesChanged);
        connect(source, &Data::dataChanged, detail, &SnapshotDetail::gpoSnapshotBehaviourChanged);
    }
    return detail;
}

} // namespace UserInterface
