#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Orvenna::Core {
class ISnapshotLoadObserver;
}

namespace OrvennaCore {

class ISnapshotAwareRepository;

// Recalls, creates, saves, renames and deletes the session's snapshots, addressed by number.
class ISnapshotManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int snapshotCount() const = 0;
    virtual int currentSnapshotNumber() const = 0;
    // Empty when there is no such snapshot or its record is gone.
    virtual QString snapshotName(ushort number) const = 0;
    // keepAlive is held by the recall until it ends, and never used.
    virtual void load(ushort number, bool keepValues, std::shared_ptr<void> keepAlive) = 0;
    virtual void loadSnapshot(ushort number) = 0;
    virtual void loadNextSnapshot() = 0;
    virtual void loadPreviousSnapshot() = 0;
    virtual void updateSnapshot(ushort number) = 0;
    virtual void deleteSnapshot(ushort number) = 0;
    virtual void renameSnapshot(ushort number, const QString &newName) = 0;
    // -1 appends; returns the new number, -1 when none was made.
    virtual int createSnapshot(int afterSnapshotNumber) = 0;
    // The same without the recall of the new snapshot, for a caller that recalls one itself.
    virtual int createSnapshotWithoutRecall(int afterSnapshotNumber) = 0;
    virtual void undoSnapshotLoad() = 0;
    // Forgets the selection, the undo history and a running multi-edit.
    virtual void reset() = 0;
    virtual void addSnapshotAwareRepository(std::shared_ptr<ISnapshotAwareRepository> repository) = 0;
    virtual void addSnapshotLoadObserver(std::shared_ptr<Orvenna::Core::ISnapshotLoadObserver> observer) = 0;
    virtual void waitForLoadFinished() = 0;

signals:
    void currentSnapshotChanged();
    void snapshotLoadStarted(int snapshotNumber);
    void snapshotLoaded(int snapshotNumber);
    void snapshotCreated(int snapshotNumber);
    void snapshotDeleted(int snapshotNumber);
    void snapshotRenamed(int snapshotNumber);
    void snapshotUpdated(int snapshotNumber);
};

} // namespace OrvennaCore
