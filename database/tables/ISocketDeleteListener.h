#pragma once

#include <QtGlobal>

namespace OrvennaDatabase {

// Told when the socket information of a port is deleted, once per removed socket.
class ISocketDeleteListener
{
public:
    virtual ~ISocketDeleteListener() = default;

    virtual void socketInfoDeleted(quint64 id, int socketType) = 0;
};

} // namespace OrvennaDatabase
