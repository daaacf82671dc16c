/*
 * Declares a factory that hands the same controllers and console state to the sockets it creates.
 * Callers get shared pointers to the interfaces, while the concrete classes stay inside the
 * implementation. The factory itself keeps no list of what it has made.
 */
#pragma once

#include "model/io/ILocalSocketFactory.h"

namespace Orvenna {
class IAudioSocketController;
}

namespace OrvennaCore {
class IConsoleState;
class IMeterFactory;
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

class ISocketRegistry;
class ISocketRouteController;
class InternalPort;

// Makes the sockets of the console's own I/O, the internal sockets and the generator outputs,
// each registered and entered in the recall scope.
class LocalSocketFactory : public ILocalSocketFactory
{
public:
    // Console state and scope manager are passed on to created objects, so they should be set up
    // before the first create call.
    LocalSocketFactory(std::shared_ptr<OrvennaCore::IMeterFactory> meterFactory,
                       std::shared_ptr<InternalPort> internalPort, std::shared_ptr<ISocketRegistry> registry,
                       std::shared_ptr<Orvenna::IAudioSocketController> controller,
                       std::shared_ptr<ISocketRouteController> routeController,
                       OrvennaCore::IConsoleState *consoleState,
                       std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);

    std::shared_ptr<OrvennaCore::IReceiverSocket>
    createReceiverSocket(const SocketConfiguration &configuration) override;
    std::shared_ptr<OrvennaCore::ISenderSocket>
    createSenderSocket(const SocketConfiguration &configuration) override;
    // The name source is not owned and may be null; it has to outlive the socket's use of it. The
    // side becomes the socket's mode.
    std::shared_ptr<OrvennaCore::IReceiverSocket> createInternalReceiverSocket(
        int kind, const QString &address, OrvennaCore::IInternalSocketInfo *nameSource,
        std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) override;
    std::shared_ptr<OrvennaCore::ISenderSocket>
    createInternalSenderSocket(int kind, const QString &address, OrvennaCore::IInternalSocketInfo *nameSource,
                               std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope) override;
    // Takes no meter, side or data scope: the meter is made from the address, and the socket class
    // fixes the other two.
    std::shared_ptr<OrvennaCore::ISenderSocket>
    createSignalGeneratorSenderSocket(int generatorIndex, int nameNumber, int displayNumber,
                                      const QString &address) override;

private:
    // Overloaded by interface, because the registry and scope manager have separate calls for
    // receivers and senders.
    void enter(const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket);
    void enter(const std::shared_ptr<OrvennaCore::ISenderSocket> &socket);

    // Must not be null for hardware sockets and generator outputs; the internal create methods do
    // not use it.
    const std::shared_ptr<OrvennaCore::IMeterFactory> m_meterFactory;
    const std::shared_ptr<InternalPort> m_internalPort;
    const std::shared_ptr<ISocketRegistry> m_registry;
    const std::shared_ptr<Orvenna::IAudioSocketController> m_controller;
    const std::shared_ptr<ISocketRouteController> m_routeController;
    // Not owned, and passed to every socket made here.
    OrvennaCore::IConsoleState *const m_consoleState;
    const std::shared_ptr<OrvennaCore::IScopeManager> m_scopeManager;
};

} // namespace Orvenna::Core
