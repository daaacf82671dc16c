/*
 * Describes a local input by its fixed hardware number and its socket type. The type decides both
 * the message type and which settings the socket offers, so a new type may need an entry in
 * several methods here. A stored type of 0 defers to the base class.
 */
#include "io/sockets/SenderSocket.h"

namespace OrvennaCore {

int localMessageType(int socketType)
{
    switch (socketType) {
    case 5:
    case 6:
        return 2;
    case 7:
        return 9;
    case 8:
    case 9:
        return 20;
    default:
        return 10;
    }
}

SenderSocket::SenderSocket(IConsoleState *consoleState,
                           std::shared_ptr<Orvenna::IAudioSocketController> controller, QString address,
                           int hardwareNumber, int socketType, quint16 number, std::shared_ptr<IMeter> meter,
                           int mode, int dataScope)
    : AbstractSenderSocket(consoleState, std::move(controller), std::move(address), number, std::move(meter),
                           mode, dataScope),
      m_hardwareNumber(hardwareNumber), m_socketType(socketType)
{}

int SenderSocket::hardwareNumber() const
{
    return m_hardwareNumber;
}

int SenderSocket::socketType() const
{
    return m_socketType != 0 ? m_socketType : AbstractSenderSocket::socketType();
}

QString SenderSocket::name() const
{
    return {};
}

quint16 SenderSocket::messageIndex() const
{
    // Keeps the low 16 bits, so numbers from 0 to 65535 pass unchanged and 65537 would become 1.
    return quint16(m_hardwareNumber);
}

int SenderSocket::messageType() const
{
    return localMessageType(socketType());
}

bool SenderSocket::hasGainProperty() const
{
    const int type = socketType();
    return type == 2 || type == 12;
}

bool SenderSocket::hasPhantomPowerProperty() const
{
    // Tied to gain, so a type added there gains phantom power as well.
    return hasGainProperty();
}

bool SenderSocket::hasSampleRateConvertProperty() const
{
    return socketType() == 5;
}

bool SenderSocket::hasMicLineInSwitchProperty() const
{
    // Needs both conditions: type 12 on another device type has gain but no switch.
    return socketType() == 12 && deviceType() == 19;
}

} // namespace OrvennaCore
