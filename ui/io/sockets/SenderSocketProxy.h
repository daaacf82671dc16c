#pragma once

#include "ui/io/sockets/SenderSocket.h"

namespace UserInterface {

class Meter;

// Stands for whatever sender is routed to its receiver, so QML keeps one binding across re-routes.
class SenderSocketProxy : public SenderSocket
{
    Q_OBJECT

public:
    SenderSocketProxy(ISocketStore *store, QObject *parent);
    ~SenderSocketProxy() override;

    void setSocket(std::weak_ptr<OrvennaCore::ISenderSocket> socket);

private:
    void dropConnections();

    Meter *const m_ownMeter;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace UserInterface
