/*
 * Reports the fixed hardware number and type given to a local receiver at construction. A type of
 * 0 means that none was given, and the base class then supplies it. The message type follows from
 * the resulting type through the mapping shared with local senders.
 */
#include "io/sockets/ReceiverSocket.h"

#include "io/sockets/SenderSocket.h"

namespace OrvennaCore {

ReceiverSocket::ReceiverSocket(IConsoleState *consoleState,
                               std::shared_ptr<Orvenna::IAudioSocketController> controller,
                               std::shared_ptr<Orvenna::Core::ISocketRouteController> routeController,
                               QString address, int hardwareNumber, int socketType, quint16 number,
                               std::shared_ptr<IMeter> meter, int mode, int dataScope)
    : AbstractReceiverSocket(consoleState, std::move(controller), std::move(routeController),
                             std::move(address), number, std::move(meter), mode, dataScope),
      m_hardwareNumber(hardwareNumber), m_socketType(socketType)
{}

int ReceiverSocket::hardwareNumber() const
{
    return m_hardwareNumber;
}

int ReceiverSocket::socketType() const
{
    return m_socketType != 0 ? m_socketType : AbstractReceiverSocket::socketType();
}

QString ReceiverSocket::name() const
{
    return {};
}

int ReceiverSocket::messageType() const
{
    // Calls socketType() and not the member, so a type taken from the base class is mapped too.
    // For example, type 5 gives message type 2.
    return localMessageType(socketType());
}

} // namespace OrvennaCore
