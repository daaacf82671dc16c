#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/records/IReceiverSocketData.h"

namespace OrvennaDatabase {

class SqlReceiverSocketRepository;

// The stored routing of one receiver socket. Row of table ReceiverSocket.
class SqlReceiverSocketData : public Orvenna::Database::SqlDataItem<OrvennaCore::IReceiverSocketData>
{
public:
    SqlReceiverSocketData(quint64 id, quint64 snapshotId, quint64 socketId);

    quint64 socketId() const override { return m_socketId; }

    quint64 routedSocketId() const override { return value(m_routedSocketId); }
    void setRoutedSocketId(quint64 routedSocketId) override { setValue(m_routedSocketId, routedSocketId); }

    // Whether the live or the saved route is the socket.
    bool routesTo(quint64 socketId) const;
    // Both the live and the saved route to the socket become 0; notifies once on a change.
    void dropRoute(quint64 socketId);

private:
    friend class SqlReceiverSocketRepository;

    const quint64 m_socketId;
    Orvenna::Database::MappedSqlProperty<quint64> m_routedSocketId;
};

} // namespace OrvennaDatabase
