/*
 * Passes the signals of one recall on to a manager known only as a QObject. Each connection names
 * the manager as its context, so Qt queues the call to the manager's thread in the order of
 * emission, and relay then invokes the manager's signal by name.
 */
#include "recall/snapshots/SnapshotLoadState.h"
#include "model/CoreLog.h"

#include <QDebug>

namespace Orvenna {
namespace Core {

namespace {

// Emits the manager's own signal of that name on the manager's thread.
void relay(QObject *manager, const char *signal)
{
    QMetaObject::invokeMethod(manager, signal, Qt::DirectConnection);
}

// Q_ARG names int because the call is matched against the parameter type of the manager's signal.
void relay(QObject *manager, const char *signal, ushort number)
{
    QMetaObject::invokeMethod(manager, signal, Qt::DirectConnection, Q_ARG(int, number));
}

} // namespace

SnapshotLoadState::SnapshotLoadState(QObject *manager, const QString &snapshotName)
    : m_snapshotName(snapshotName)
{
    // The functions capture the manager and not this object, because a queued call can run after
    // this object is destroyed.
    if (manager) {
        connect(this, &SnapshotLoadState::snapshotLoadStarted, manager,
                [manager](ushort number) { relay(manager, "snapshotLoadStarted", number); });
        connect(this, &SnapshotLoadState::snapshotLoadEnded, manager,
                [manager](ushort number) { relay(manager, "snapshotLoaded", number); });
        connect(this, &SnapshotLoadState::hasNextSnapshotChanged, manager,
                [manager] { relay(manager, "hasNextSnapshotChanged"); });
        connect(this, &SnapshotLoadState::hasPreviousSnapshotChanged, manager,
                [manager] { relay(manager, "hasPreviousSnapshotChanged"); });
    }
    m_timer.start();
}

SnapshotLoadState::~SnapshotLoadState()
{
    qCDebug(coreLog) << "Loaded snapshot" << m_snapshotName << "in" << m_timer.elapsed() << "ms";
}

} // namespace Core
} // namespace Orvenna
