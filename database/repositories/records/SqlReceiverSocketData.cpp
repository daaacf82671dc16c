/*
 * Keeps a receiver socket's route as a live and a saved value, where 0 means no route, and can
 * clear a given socket from both.
 */
#include "database/repositories/records/SqlReceiverSocketData.h"

namespace OrvennaDatabase {

SqlReceiverSocketData::SqlReceiverSocketData(quint64 id, quint64 snapshotId, quint64 socketId)
    : SqlDataItem(id, snapshotId), m_socketId(socketId), m_routedSocketId(0)
{
    addProperty(&m_routedSocketId);
}

bool SqlReceiverSocketData::routesTo(quint64 socketId) const
{
    // One guard covers both reads, so the live and saved values belong to the same moment.
    const auto guard = lockValues();
    return m_routedSocketId.value() == socketId || m_routedSocketId.savedValue() == socketId;
}

void SqlReceiverSocketData::dropRoute(quint64 socketId)
{
    {
        const auto guard = lockValues();
        const quint64 value = m_routedSocketId.value();
        const quint64 saved = m_routedSocketId.savedValue();
        // Leaving here skips the notification, as neither value refers to the socket.
        if (value != socketId && saved != socketId)
            return;
        // Only the matching half is cleared: with live 7 and saved 9, dropping 7 loads 0 and 9.
        m_routedSocketId.load(value == socketId ? 0 : value, saved == socketId ? 0 : saved);
    }
    // Runs after the inner block has released its guard, so listeners are not called under it.
    notifyChanged();
}

} // namespace OrvennaDatabase
