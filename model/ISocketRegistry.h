#pragma once

#include <QtGlobal>

#include <memory>

namespace OrvennaCore {
class ISenderSocket;
}

namespace Orvenna::Core {

// The console's sockets, found by their stored identity.
class ISocketRegistry
{
public:
    virtual ~ISocketRegistry() = default;
    // Empty for id 0 and for an id no sender socket carries.
    virtual std::weak_ptr<OrvennaCore::ISenderSocket> senderSocketBySocketInfoId(quint64 socketInfoId) const = 0;
};

} // namespace Orvenna::Core
