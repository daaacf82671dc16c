#pragma once

#include "model/ISnapshotChangeListerner.h"

#include <QObject>

#include <memory>

namespace OrvennaCore {

class ISnapshotContext;
class ISnapshotData;

// The snapshots of the session, one owned context each, addressed by number.
class ISnapshotDataList : public QObject, public ISnapshotChangeListerner
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int count() const = 0;
    // Takes the context; one whose record is gone is destroyed at once.
    virtual void add(std::unique_ptr<ISnapshotContext> context) = 0;
    // Destroys the first context of that number and closes the gap in the numbering.
    virtual void remove(int number) = 0;
    // Removes every entry, announcing each, then empties the list.
    virtual void clear() = 0;
    // Moves every snapshot from number on up by one.
    virtual void makeRoom(int number) = 0;
    virtual void notifyNumberingChanged() = 0;
    // The first context of that number, or null.
    virtual ISnapshotContext *find(int number) const = 0;
    // One above the highest number, 1 for an empty list.
    virtual int nextFreeNumber() const = 0;

signals:
    void snapshotNumberingChanged();
    void snapshotDataAdded(std::weak_ptr<OrvennaCore::ISnapshotData> data);
    void snapshotDataRemoved(std::weak_ptr<OrvennaCore::ISnapshotData> data);
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(std::weak_ptr<OrvennaCore::ISnapshotData>)
