/*
 * Builds a socket row from its complete set of values and announces later changes of the control
 * mode.
 */
#include "database/tables/SqlSocketInfo.h"

#include "database/tables/RecordValue.h"

namespace OrvennaDatabase {

// Most parameters are plain integers that convert into each other, so two swapped arguments still
// compile; callers must keep to this order.
SqlSocketInfo::SqlSocketInfo(std::uint64_t id, int socketInfoType, int portType, quint16 portNumber,
                             int socketType, quint16 socketHWNumber, quint16 socketNumber,
                             int socketControlMode, int portDeviceType, int deviceType, quint16 deviceNumber,
                             int cardType, quint16 cardNumber)
    : m_id(id), m_socketInfoType(socketInfoType), m_portType(portType), m_portNumber(portNumber),
      m_socketType(socketType), m_socketHWNumber(socketHWNumber), m_socketNumber(socketNumber),
      m_socketControlMode(socketControlMode), m_portDeviceType(portDeviceType), m_deviceType(deviceType),
      m_deviceNumber(deviceNumber), m_cardType(cardType), m_cardNumber(cardNumber)
{}

void SqlSocketInfo::setSocketControlMode(int mode)
{
    // Setting the mode it already has emits nothing.
    if (Orvenna::Database::storeChanged(m_socketControlMode, mode))
        emit dataChanged();
}

} // namespace OrvennaDatabase
