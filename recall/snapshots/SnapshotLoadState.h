#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace Orvenna {
namespace Core {

// Carries the signals of one recall from the load task's thread to the snapshot manager, and logs
// how long the recall took when it goes.
class SnapshotLoadState : public QObject
{
    Q_OBJECT
public:
    // The manager's signals snapshotLoadStarted(int), snapshotLoaded(int), hasNextSnapshotChanged()
    // and hasPreviousSnapshotChanged() follow these, on the manager's thread.
    SnapshotLoadState(QObject *manager, const QString &snapshotName);
    ~SnapshotLoadState() override;

signals:
    void snapshotLoadStarted(ushort number);
    void snapshotLoadEnded(ushort number);
    void hasNextSnapshotChanged();
    void hasPreviousSnapshotChanged();

private:
    const QString m_snapshotName;
    QElapsedTimer m_timer;
};

} // namespace Core
} // namespace Orvenna
