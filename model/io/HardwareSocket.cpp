/*
 * Describes one socket by its numbers, mode and type, and derives from the type whether it is an
 * input. Everything but the type is fixed at construction.
 */
#include "model/io/HardwareSocket.h"

namespace Orvenna::Core {

bool isInputSocketType(int socketType)
{
    switch (socketType) {
    case 2:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return true;
    default:
        return false;
    }
}

HardwareSocket::HardwareSocket(int hardwareNumber, ushort socketNumber, uchar mode, int socketType)
    : m_hardwareNumber(hardwareNumber), m_socketNumber(socketNumber), m_mode(mode), m_socketType(socketType)
{}

int HardwareSocket::hardwareNumber() const
{
    return m_hardwareNumber;
}

ushort HardwareSocket::socketNumber() const
{
    return m_socketNumber;
}

uchar HardwareSocket::mode() const
{
    return m_mode;
}

int HardwareSocket::socketType() const
{
    return m_socketType;
}

void HardwareSocket::setSocketType(int socketType)
{
    m_socketType = socketType;
}

bool HardwareSocket::isInput() const
{
    // Worked out on each call, so a type change shows at once: after setSocketType(5) this is
    // true, after setSocketType(6) false.
    return isInputSocketType(m_socketType);
}

} // namespace Orvenna::Core
