/*
 * Builds sockets and makes them known to the rest of the console. Each create method constructs
 * the socket, attaches internal ones to the internal port, and finally calls enter, which adds it
 * to the registry and then to the scope manager. Hardware sockets take their details from a
 * configuration, internal ones from a name source given by the caller, and generator outputs from
 * an information object made here. The port, registry and scope manager may be null and are then
 * skipped, but the meter factory is used unchecked wherever a meter is made here.
 */
#include "io/sockets/LocalSocketFactory.h"

#include "io/ports/InternalPort.h"
#include "io/sockets/InternalReceiverSocket.h"
#include "io/sockets/InternalSenderSocket.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"
#include "io/sockets/SignalGeneratorSenderSocket.h"

#include "assembly/console/InternalSocketInfo.h"
#include "assembly/scopes/IScopeManager.h"
#include "model/io/ISocketRegistry.h"
#include "model/io/SocketConfiguration.h"
#include "model/meters/IMeterFactory.h"

namespace Orvenna::Core {

namespace {

// Given as data scope to hardware sockets; internal sockets get theirs from the caller.
constexpr int FullScope = 3;

} // namespace

LocalSocketFactory::LocalSocketFactory(std::shared_ptr<OrvennaCore::IMeterFactory> meterFactory,
                                       std::shared_ptr<InternalPort> internalPort,
                                       std::shared_ptr<ISocketRegistry> registry,
                                       std::shared_ptr<Orvenna::IAudioSocketController> controller,
                                       std::shared_ptr<ISocketRouteController> routeController,
                                       OrvennaCore::IConsoleState *consoleState,
                                       std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : m_meterFactory(std::move(meterFactory)), m_internalPort(std::move(internalPort)),
      m_registry(std::move(registry)), m_controller(std::move(controller)),
      m_routeController(std::move(routeController)), m_consoleState(consoleState),
      m_scopeManager(std::move(scopeManager))
{}

// Runs last in the create methods, so the registry and scope manager receive a socket whose
// connections and port entry are already in place.
void LocalSocketFactory::enter(const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket)
{
    if (m_registry)
        m_registry->addReceiverSocket(socket);
    // The scope manager gets a raw pointer, which does not keep the socket alive; the returned
    // shared pointer has to be held elsewhere.
    if (m_scopeManager)
        m_scopeManager->registerReceiverSocket(socket.get());
}

void LocalSocketFactory::enter(const std::shared_ptr<OrvennaCore::ISenderSocket> &socket)
{
    if (m_registry)
        m_registry->addSenderSocket(socket);
    if (m_scopeManager)
        m_scopeManager->registerSenderSocket(socket.get());
}

std::shared_ptr<OrvennaCore::IReceiverSocket>
LocalSocketFactory::createReceiverSocket(const SocketConfiguration &configuration)
{
    const QString address = configuration.address();
    // The same address names both the socket and its meter. The mode is always 0 for hardware
    // sockets.
    auto socket = std::make_shared<OrvennaCore::ReceiverSocket>(
        m_consoleState, m_controller, m_routeController, address, configuration.hardwareNumber(),
        configuration.socketType(), configuration.socketNumber(), m_meterFactory->createMeter(address), 0,
        FullScope);
    enter(socket);
    return socket;
}

std::shared_ptr<OrvennaCore::ISenderSocket>
LocalSocketFactory::createSenderSocket(const SocketConfiguration &configuration)
{
    const QString address = configuration.address();
    auto socket = std::make_shared<OrvennaCore::SenderSocket>(
        m_consoleState, m_controller, address, configuration.hardwareNumber(), configuration.socketType(),
        configuration.socketNumber(), m_meterFactory->createMeter(address), 0, FullScope);
    enter(socket);
    return socket;
}

std::shared_ptr<OrvennaCore::IReceiverSocket> LocalSocketFactory::createInternalReceiverSocket(
    int kind, const QString &address, OrvennaCore::IInternalSocketInfo *nameSource,
    std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope)
{
    // The meter comes from the caller here and is moved into the socket, so it must not be used
    // after this statement.
    auto socket = std::make_shared<OrvennaCore::InternalReceiverSocket>(
        m_consoleState, m_controller, m_routeController, kind, address, nameSource, std::move(meter), side,
        dataScope);
    if (nameSource)
        QObject::connect(nameSource, &OrvennaCore::IInternalSocketInfo::nameChanged, socket.get(),
                         &OrvennaCore::IReceiverSocket::nameChanged);
    if (m_internalPort)
        m_internalPort->addReceiverSocket(kind, socket);
    enter(socket);
    return socket;
}

std::shared_ptr<OrvennaCore::ISenderSocket> LocalSocketFactory::createInternalSenderSocket(
    int kind, const QString &address, OrvennaCore::IInternalSocketInfo *nameSource,
    std::shared_ptr<OrvennaCore::IMeter> meter, int side, int dataScope)
{
    // Sender sockets take no route controller; otherwise the steps match those for the internal
    // receiver.
    auto socket = std::make_shared<OrvennaCore::InternalSenderSocket>(
        m_consoleState, m_controller, kind, address, nameSource, std::move(meter), side, dataScope);
    if (nameSource)
        QObject::connect(nameSource, &OrvennaCore::IInternalSocketInfo::nameChanged, socket.get(),
                         &OrvennaCore::ISenderSocket::nameChanged);
    if (m_internalPort)
        m_internalPort->addSenderSocket(kind, socket);
    enter(socket);
    return socket;
}

std::shared_ptr<OrvennaCore::ISenderSocket>
LocalSocketFactory::createSignalGeneratorSenderSocket(int generatorIndex, int nameNumber, int displayNumber,
                                                      const QString &address)
{
    // The socket owns its socket information object.
    auto *info = new OrvennaCore::InternalSocketInfo(nameNumber, QString(), displayNumber, m_scopeManager);
    // The information object must exist first because the constructor takes it. The generator
    // index becomes the signal type: index 2 gives the name "Tone 100Hz" and a default of 100.
    auto socket = std::make_shared<OrvennaCore::SignalGeneratorSenderSocket>(
        m_consoleState, m_controller, generatorIndex, address, info, m_meterFactory->createMeter(address));
    // As a child it is deleted by the QObject destructor of the socket, after the destructors of
    // the derived socket classes have run.
    info->setParent(socket.get());
    if (m_internalPort)
        m_internalPort->addSenderSocket(OrvennaCore::SignalGeneratorSenderSocket::InternalKind, socket);
    enter(socket);
    return socket;
}

} // namespace Orvenna::Core
