/*
 * Holds a card's identity numbers and its sockets, and finds sockets by hardware number. The
 * lookups hand out weak pointers, empty when nothing matches, so callers must lock the result
 * before use.
 */
#include "model/io/HardwareCard.h"

#include "model/io/HardwareSocket.h"

#include <algorithm>

namespace Orvenna::Core {

// The list is taken as given: it must hold no null entries, since the lookups dereference them,
// and duplicates are kept.
HardwareCard::HardwareCard(int portType, ushort portNumber, int portDeviceType, int deviceType,
                           ushort deviceNumber, ushort cardNumber, int cardType, Sockets sockets)
    : m_portType(portType), m_portNumber(portNumber), m_portDeviceType(portDeviceType),
      m_deviceType(deviceType), m_deviceNumber(deviceNumber), m_cardNumber(cardNumber), m_cardType(cardType),
      m_sockets(std::move(sockets))
{}

void HardwareCard::addSocket(std::shared_ptr<HardwareSocket> socket)
{
    if (!socket)
        return;
    // Number and type together identify a socket, so two sockets of different types can share a
    // number.
    const bool present = std::any_of(m_sockets.begin(), m_sockets.end(), [&socket](const auto &held) {
        return held->hardwareNumber() == socket->hardwareNumber() &&
               held->socketType() == socket->socketType();
    });
    if (!present)
        m_sockets.push_back(std::move(socket));
}

std::weak_ptr<HardwareSocket> HardwareCard::findInputSocket(int hardwareNumber) const
{
    for (const auto &socket : m_sockets) {
        // Compares only the low 16 bits, so 65537 finds socket 1; the lookup by type below
        // compares the full int.
        if (socket->isInput() && quint16(socket->hardwareNumber()) == quint16(hardwareNumber))
            return socket;
    }
    return {};
}

std::weak_ptr<HardwareSocket> HardwareCard::socket(int socketType, int hardwareNumber) const
{
    for (const auto &socket : m_sockets) {
        if (socket->socketType() == socketType && socket->hardwareNumber() == hardwareNumber)
            return socket;
    }
    return {};
}

} // namespace Orvenna::Core
