/*
 * Passes snapshot requests to the snapshot manager's thread and keeps a locked copy of its list
 * for callers on other threads. A request method emits a signal whose connection has the manager
 * as context. The manager's change signals then rebuild the copy that the getters read, so a
 * getter called right after a request can still answer the old state.
 */
#include "pluginhost/SnapshotController.h"

#include "recall/snapshots/ISnapshotManager.h"

namespace Orvenna::Core {

SnapshotController::SnapshotController(std::shared_ptr<OrvennaCore::ISnapshotManager> snapshotManager)
    : m_manager(std::move(snapshotManager))
{
    // Without a manager nothing is connected: the getters then answer 0 and empty names.
    if (!m_manager)
        return;
    // The lambdas can hold a raw pointer because their connections end when the manager is
    // destroyed.
    auto *manager = m_manager.get();
    // With the manager as context, a request emitted on another thread is queued to the manager's
    // thread with its arguments copied.
    connect(this, &SnapshotController::sendCreateSnapshotRequest, manager,
            [manager](ushort after) { manager->createSnapshot(after); });
    connect(this, &SnapshotController::sendUndoSnapshotLoadRequest, manager,
            [manager]() { manager->undoSnapshotLoad(); });
    connect(this, &SnapshotController::sendDeleteSnapshotRequest, manager,
            [manager](ushort number) { manager->deleteSnapshot(number); });
    connect(this, &SnapshotController::sendUpdateSnapshotRequest, manager,
            [manager](ushort number) { manager->updateSnapshot(number); });
    connect(this, &SnapshotController::sendLoadSnapshotRequest, manager,
            [manager](ushort number) { manager->loadSnapshot(number); });
    connect(this, &SnapshotController::sendRenameSnapshotRequest, manager,
            [manager](ushort number, const QString &name) { manager->renameSnapshot(number, name); });

    // The list changes only on the manager's thread, and each change ends in one of these. A refresh
    // may still run there as the controller goes, so they hold the copy, not the controller.
    const std::shared_ptr<Copy> copy = m_copy;
    // The direct connection runs the refresh on the emitting thread; an automatic one would queue
    // it to the thread of m_refreshes, where the list must not be read.
    for (auto signal :
         {&OrvennaCore::ISnapshotManager::snapshotCreated, &OrvennaCore::ISnapshotManager::snapshotDeleted,
          &OrvennaCore::ISnapshotManager::snapshotRenamed, &OrvennaCore::ISnapshotManager::snapshotUpdated,
          &OrvennaCore::ISnapshotManager::snapshotLoaded})
        connect(
            manager, signal, &m_refreshes, [manager, copy](int) { refresh(*manager, *copy); },
            Qt::DirectConnection);
    connect(
        manager, &OrvennaCore::ISnapshotManager::currentSnapshotChanged, &m_refreshes,
        [manager, copy]() { refresh(*manager, *copy); }, Qt::DirectConnection);
    // The first copy is taken on the manager's thread as well.
    QMetaObject::invokeMethod(
        manager, [manager, copy]() { refresh(*manager, *copy); }, Qt::QueuedConnection);
}

void SnapshotController::refresh(OrvennaCore::ISnapshotManager &manager, Copy &copy)
{
    const int count = manager.snapshotCount();
    QHash<ushort, QString> names;
    // Snapshot numbers run without gaps from the default snapshot on.
    for (int number = 0; number <= count + 1; ++number) {
        // With a count of 3 the loop asks for numbers 0 to 4; a number without a name is left out.
        const QString name = manager.snapshotName(ushort(number));
        if (!name.isEmpty())
            names.insert(ushort(number), name);
    }
    // Locked after the names are collected, so the getters do not wait for the whole loop.
    std::lock_guard<std::mutex> lock(copy.mutex);
    copy.count = count;
    copy.currentNumber = manager.currentSnapshotNumber();
    // The old names move into the local hash, which is freed after the lock is released because it
    // was declared before it.
    copy.names.swap(names);
}

int SnapshotController::snapshotCount() const
{
    std::lock_guard<std::mutex> lock(m_copy->mutex);
    return m_copy->count;
}

ushort SnapshotController::currentSnapshotNumber() const
{
    std::lock_guard<std::mutex> lock(m_copy->mutex);
    return ushort(m_copy->currentNumber);
}

QString SnapshotController::snapshotName(ushort snapshot_number) const
{
    std::lock_guard<std::mutex> lock(m_copy->mutex);
    return m_copy->names.value(snapshot_number);
}

void SnapshotController::createSnapshot(ushort after)
{
    emit sendCreateSnapshotRequest(after);
}
void SnapshotController::undoSnapshotLoad()
{
    emit sendUndoSnapshotLoadRequest();
}
void SnapshotController::deleteSnapshot(ushort number)
{
    emit sendDeleteSnapshotRequest(number);
}
void SnapshotController::updateSnapshot(ushort number)
{
    emit sendUpdateSnapshotRequest(number);
}
void SnapshotController::loadSnapshot(ushort number)
{
    emit sendLoadSnapshotRequest(number);
}
void SnapshotController::renameSnapshot(ushort number, const QString &name)
{
    emit sendRenameSnapshotRequest(number, name);
}

} // namespace Orvenna::Core
