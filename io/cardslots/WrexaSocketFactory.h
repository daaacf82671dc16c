/*
 * Declares the factory that turns a socket configuration into a finished receiver or sender
 * socket. The collaborators are fixed at construction and stay the same for the factory's whole
 * life, so calls differ only in their configuration and audio controller.
 */
#pragma once

#include "io/cardslots/IWrexaSocketFactory.h"

namespace OrvennaCore {
class IConsoleState;
class IMeterFactory;
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

class ISocketRegistry;
class ISocketRouteController;

// Makes the sockets of the card-slot ports, each registered and entered in the recall scope.
class WrexaSocketFactory : public IWrexaSocketFactory
{
public:
    WrexaSocketFactory(OrvennaCore::IConsoleState *consoleState,
                       std::shared_ptr<ISocketRouteController> routeController,
                       std::shared_ptr<OrvennaCore::IMeterFactory> meterFactory,
                       std::shared_ptr<ISocketRegistry> registry,
                       std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);

    std::shared_ptr<OrvennaCore::WrexaReceiverSocket>
    createReceiverSocket(const SocketConfiguration &configuration,
                         std::shared_ptr<Orvenna::IAudioSocketController> controller) override;
    std::shared_ptr<OrvennaCore::WrexaSenderSocket>
    createSenderSocket(const SocketConfiguration &configuration,
                       std::shared_ptr<Orvenna::IAudioSocketController> controller) override;

private:
    // Not owned: the sockets receive this same pointer, so the console state has to outlive the
    // factory's use.
    OrvennaCore::IConsoleState *const m_consoleState;
    const std::shared_ptr<ISocketRouteController> m_routeController;
    const std::shared_ptr<OrvennaCore::IMeterFactory> m_meterFactory;
    // May be null, in which case new sockets are returned without being registered.
    const std::shared_ptr<ISocketRegistry> m_registry;
    // May be null too; this step is then left out.
    const std::shared_ptr<OrvennaCore::IScopeManager> m_scopeManager;
};

} // namespace Orvenna::Core
