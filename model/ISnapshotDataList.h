#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {

class ISnapshotData;

// The snapshots of the session.
class ISnapshotDataList : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Removes every entry, announcing each, then empties the list.
    virtual void clear() = 0;

signals:
    void snapshotNumberingChanged();
    void snapshotDataAdded(std::weak_ptr<OrvennaCore::ISnapshotData> data);
    void snapshotDataRemoved(std::weak_ptr<OrvennaCore::ISnapshotData> data);
};

} // namespace OrvennaCore
