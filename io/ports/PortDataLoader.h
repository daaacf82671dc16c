#pragma once

#include "io/ports/IPortDataLoader.h"

#include <memory>

namespace Orvenna::Core {

class ISocketInfoLoader;

// Runs the socket-information loader over the sockets of a port.
class PortDataLoader : public IPortDataLoader
{
public:
    explicit PortDataLoader(std::shared_ptr<ISocketInfoLoader> loader);

    void loadPort(IPort *port) override;
    void loadWrexaPort(IPort *port, const OrvennaCore::SenderSocketList &senders,
                       const OrvennaCore::ReceiverSocketList &receivers) override;

private:
    std::shared_ptr<ISocketInfoLoader> m_loader;
};

} // namespace Orvenna::Core
