#pragma once

#include "pluginhost/interface/IConsoleControllers.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <mutex>

namespace OrvennaCore {
class ISnapshotManager;
}

namespace Orvenna::Core {

// Snapshot requests run on the snapshot manager's thread. The manager's list is not safe to read
// from another thread, so the getters answer a copy that the manager's thread keeps fresh.
class SnapshotController : public QObject, public Orvenna::ISnapshotController
{
    Q_OBJECT
public:
    explicit SnapshotController(std::shared_ptr<OrvennaCore::ISnapshotManager> manager);

    int snapshotCount() const override;
    ushort currentSnapshotNumber() const override;
    QString snapshotName(ushort snapshot_number) const override;
    void createSnapshot(ushort after_snapshot_number) override;
    void undoSnapshotLoad() override;
    void deleteSnapshot(ushort snapshot_number) override;
    void updateSnapshot(ushort snapshot_number) override;
    void loadSnapshot(ushort snapshot_number) override;
    void renameSnapshot(ushort snapshot_number, const QString &new_name) override;

signals:
    void sendCreateSnapshotRequest(ushort after_snapshot_number);
    void sendUndoSnapshotLoadRequest();
    void sendDeleteSnapshotRequest(ushort snapshot_number);
    void sendUpdateSnapshotRequest(ushort snapshot_number);
    void sendLoadSnapshotRequest(ushort snapshot_number);
    void sendRenameSnapshotRequest(ushort snapshot_number, const QString &new_name);

private:
    // The copy the getters answer. A refresh already running on the manager's thread when the
    // controller goes still writes into it, so it is shared with the connections.
    struct Copy
    {
        mutable std::mutex mutex;
        int count = 0;
        int currentNumber = 0;
        QHash<ushort, QString> names;
    };

    // Runs on the manager's thread.
    static void refresh(OrvennaCore::ISnapshotManager &manager, Copy &copy);

    std::shared_ptr<OrvennaCore::ISnapshotManager> m_manager;
    const std::shared_ptr<Copy> m_copy = std::make_shared<Copy>();
    // The context of the manager's connections to the copy: they end with the controller.
    QObject m_refreshes{this};
};

} // namespace Orvenna::Core
