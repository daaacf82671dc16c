#pragma once

#include <QtGlobal>

namespace Orvenna {

// Registry of the connection ids that plug-ins hold.
class IServerConnectionManager
{
public:
    virtual ~IServerConnectionManager() = default;

    // False when the id is already registered.
    virtual bool acquireServerConnection(quint16 id) = 0;
    virtual void releaseServerConnection(quint16 id) = 0;
};

} // namespace Orvenna
