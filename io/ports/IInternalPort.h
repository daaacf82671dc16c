#pragma once

#include <memory>

namespace OrvennaCore {
class IReceiverSocket;
class ISenderSocket;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Places an internal socket on the internal device that serves its kind.
class IInternalPort
{
public:
    virtual ~IInternalPort() = default;
    virtual void addReceiverSocket(int socketKind,
                                   const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket) = 0;
    virtual void addSenderSocket(int socketKind,
                                 const std::shared_ptr<OrvennaCore::ISenderSocket> &socket) = 0;
};

} // namespace Orvenna::Core
