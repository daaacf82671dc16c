/*
 * Describes one socket and builds its address from the base address, direction and hardware
 * number.
 */
#include "model/io/SocketConfiguration.h"

#include "model/CommonHelpers.h"
#include "model/io/PortConfiguration.h"

namespace Orvenna::Core {

SocketConfiguration::SocketConfiguration(QString baseAddress, quint16 hardwareNumber, int socketType,
                                         quint16 socketNumber, int cardSlot, bool input)
    : m_hardwareNumber(hardwareNumber), m_socketNumber(socketNumber), m_baseAddress(std::move(baseAddress)),
      m_socketType(socketType), m_cardSlot(cardSlot), m_input(input)
{}

// The descriptor's number becomes the hardware number; the socket number is passed separately.
// Card slot 0 keeps the direction in the address.
SocketConfiguration::SocketConfiguration(QString baseAddress, const SocketDescriptor &descriptor,
                                         quint16 socketNumber, bool input)
    : SocketConfiguration(std::move(baseAddress), quint16(descriptor.socketNumber()), descriptor.socketType(),
                          socketNumber, 0, input)
{}

QString SocketConfiguration::address() const
{
    const bool cardSlotSocket = m_cardSlot == 1 || m_cardSlot == 2;
    const QString direction = m_input ? QStringLiteral("input/") : QStringLiteral("output/");
    const QString end = m_input ? QStringLiteral("signal") : QStringLiteral("source");
    // For hardware number 3, an input in slot 0 gives "input/3/signal" and an output in slot 1
    // gives "3/source"; in slots 1 and 2 only the last word tells the direction.
    const QString tail =
        (cardSlotSocket ? QString() : direction) + QString::number(m_hardwareNumber) + '/' + end;
    return Common::joinPath(m_baseAddress, tail);
}

} // namespace Orvenna::Core
