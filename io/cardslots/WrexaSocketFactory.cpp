/*
 * Builds receiver and sender sockets for the card-slot ports from a socket configuration. Both
 * methods take the same path: read the address once, construct the socket with a meter made for
 * that address, offer it to the registry and the scope manager if they exist, and return it. The
 * route controller goes to receivers only. Registry and scope manager may be null; the meter
 * factory is used unchecked and must be present.
 */
#include "io/cardslots/WrexaSocketFactory.h"

#include "io/cardslots/WrexaReceiverSocket.h"
#include "io/cardslots/WrexaSenderSocket.h"

#include "assembly/scopes/IScopeManager.h"
#include "model/io/ISocketRegistry.h"
#include "model/io/SocketConfiguration.h"
#include "model/meters/IMeterFactory.h"

namespace Orvenna::Core {

namespace {

constexpr int FullScope = 3;
// Compared with cardSlot(): slot 2 passes true to the socket, any other value passes false.
constexpr int SecondSlot = 2;

} // namespace

WrexaSocketFactory::WrexaSocketFactory(OrvennaCore::IConsoleState *consoleState,
                                       std::shared_ptr<ISocketRouteController> routeController,
                                       std::shared_ptr<OrvennaCore::IMeterFactory> meterFactory,
                                       std::shared_ptr<ISocketRegistry> registry,
                                       std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : m_consoleState(consoleState), m_routeController(std::move(routeController)),
      m_meterFactory(std::move(meterFactory)), m_registry(std::move(registry)),
      m_scopeManager(std::move(scopeManager))
{}

std::shared_ptr<OrvennaCore::WrexaReceiverSocket>
WrexaSocketFactory::createReceiverSocket(const SocketConfiguration &configuration,
                                         std::shared_ptr<Orvenna::IAudioSocketController> controller)
{
    const QString address = configuration.address();
    // The meter is made under the socket's own address. A receiver takes an output meter, where
    // createSenderSocket asks for an input meter.
    auto socket = std::make_shared<OrvennaCore::WrexaReceiverSocket>(
        m_consoleState, std::move(controller), m_routeController, address, configuration.hardwareNumber(),
        configuration.socketType(), configuration.socketNumber(), m_meterFactory->createOutputMeter(address),
        0, configuration.cardSlot() == SecondSlot, FullScope);
    if (m_registry)
        m_registry->addReceiverSocket(socket);
    // The scope manager gets a bare pointer and so no share in ownership, unlike the registry,
    // which is handed the shared pointer.
    if (m_scopeManager)
        m_scopeManager->registerReceiverSocket(socket.get());
    return socket;
}

std::shared_ptr<OrvennaCore::WrexaSenderSocket>
WrexaSocketFactory::createSenderSocket(const SocketConfiguration &configuration,
                                       std::shared_ptr<Orvenna::IAudioSocketController> controller)
{
    const QString address = configuration.address();
    auto socket = std::make_shared<OrvennaCore::WrexaSenderSocket>(
        m_consoleState, std::move(controller), address, configuration.hardwareNumber(),
        configuration.socketType(), configuration.socketNumber(), m_meterFactory->createInputMeter(address),
        0, configuration.cardSlot() == SecondSlot, FullScope);
    if (m_registry)
        m_registry->addSenderSocket(socket);
    if (m_scopeManager)
        m_scopeManager->registerSenderSocket(socket.get());
    return socket;
}

} // namespace Orvenna::Core
