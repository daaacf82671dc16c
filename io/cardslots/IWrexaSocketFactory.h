#pragma once

#include <memory>

namespace Orvenna {
class IAudioSocketController;
}

namespace OrvennaCore {
class WrexaReceiverSocket;
class WrexaSenderSocket;
} // namespace OrvennaCore

namespace Orvenna::Core {

class SocketConfiguration;

// Makes the sockets of a card-slot port; the controller is the slot's card controller.
class IWrexaSocketFactory
{
public:
    virtual ~IWrexaSocketFactory() = default;
    virtual std::shared_ptr<OrvennaCore::WrexaReceiverSocket>
    createReceiverSocket(const SocketConfiguration &configuration,
                         std::shared_ptr<Orvenna::IAudioSocketController> controller) = 0;
    virtual std::shared_ptr<OrvennaCore::WrexaSenderSocket>
    createSenderSocket(const SocketConfiguration &configuration,
                       std::shared_ptr<Orvenna::IAudioSocketController> controller) = 0;
};

} // namespace Orvenna::Core
