#pragma once

#include <QtGlobal>

#include <future>

namespace OrvennaCore {

class ISnapshotChangeListerner;

// A repository whose records are kept per snapshot.
class ISnapshotAwareRepository
{
public:
    virtual ~ISnapshotAwareRepository() = default;

    // Ready when the snapshot's rows are cached; a read failure is carried as an exception.
    virtual std::future<void> load(quint64 snapshotId) = 0;
    // The same for the session records (snapshot 0).
    virtual std::future<void> preload() = 0;
    // The snapshot was just made, so nothing is stored of it yet; a repository that keeps what
    // it read may take it as read without asking the file.
    virtual void snapshotCreated(quint64 snapshotId) { load(snapshotId); }
    // The snapshot's current values become its saved ones.
    virtual void snapshotSaved(quint64 snapshotId) = 0;
    // The snapshot's records are dropped.
    virtual void snapshotDeleted(quint64 snapshotId) = 0;
    // On: a change also updates the saved value. Off: a change marks its snapshot unsaved.
    virtual void setAutoSave(bool enabled) = 0;
    // Told of unsaved changes while auto-save is off; may be null.
    virtual void setSession(ISnapshotChangeListerner *listener) = 0;
};

} // namespace OrvennaCore
