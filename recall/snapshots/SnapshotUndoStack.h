#pragma once

#include <QObject>

#include <mutex>

namespace OrvennaCore {

class ISnapshotContext;

// One step of undo and redo of snapshot recalls. The load task pushes from its pool thread while QML
// reads on the GUI thread, so the three entries are kept under a lock; signals follow the unlock.
class SnapshotUndoStack : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canUndoSnapshot READ canUndoSnapshot NOTIFY canUndoSnapshotChanged)
    Q_PROPERTY(bool canRedoSnapshot READ canRedoSnapshot NOTIFY canRedoSnapshotChanged)
public:
    using QObject::QObject;

    bool canUndoSnapshot() const;
    bool canRedoSnapshot() const;

    // The number of the snapshot to recall, 0 when there is none.
    int undo();
    int redo();
    void clear();

public slots:
    void onSnapshotFired(OrvennaCore::ISnapshotContext *context);
    // Called before the context is destroyed.
    void onDeletingSnapshot(OrvennaCore::ISnapshotContext *context);

signals:
    void canUndoSnapshotChanged();
    void canRedoSnapshotChanged();

private:
    // Makes `towards` current and the current one `away`; the number of the new current, 0 without one.
    int step(ISnapshotContext *&towards, ISnapshotContext *&away);

    mutable std::mutex m_mutex;
    ISnapshotContext *m_previous = nullptr;
    ISnapshotContext *m_next = nullptr;
    ISnapshotContext *m_current = nullptr;
};

} // namespace OrvennaCore
