#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>

#include <QObject>

#include <mutex>

namespace OrvennaCore {

class ISnapshotContext;

// The snapshots of a running multi-edit. The first unsaved change of any of them freezes the set
// until it is cleared.
class MultiEditSnapshotModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY dataChanged)
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges NOTIFY hasUnsavedChangesChanged)
public:
    using QObject::QObject;
    ~MultiEditSnapshotModel() override;

    int count() const;
    bool hasUnsavedChanges() const;
    // Whether a snapshot of that current number is in the multi-edit.
    Q_INVOKABLE bool contains(int number) const;

    // False when frozen, when the context is in already, or when its record is gone.
    bool add(ISnapshotContext *context);
    // False when frozen or when the context is not in.
    bool remove(ISnapshotContext *context);
    void clear();
    QList<ISnapshotContext *> contexts() const;

signals:
    void dataChanged();
    void hasUnsavedChangesChanged();

private slots:
    void dataChangedHandler(bool has_unsaved_changes);

private:
    void disconnectAll();

    std::mutex m_mutex;
    QList<ISnapshotContext *> m_contexts;
    bool m_hasUnsavedChanges = false;
    // Keyed by context: numbers change when snapshots are renumbered.
    QHash<ISnapshotContext *, QMetaObject::Connection> m_connections;
};

} // namespace OrvennaCore
