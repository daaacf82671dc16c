/*
 * Passes each KLANG report straight to the card state, converting text to QString on the way.
 * Nothing is cached or compared here, so repeated reports are passed on again, and without a card
 * they are dropped.
 */
#include "io/listeners/WrexaKlangCardListener.h"

#include <QString>

namespace Orvenna::Core {

void WrexaKlangCardListener::onKlangSerialNumberChanged(const std::string &serialNumber)
{
    if (m_card)
        m_card->setKlangSerialNumber(QString::fromStdString(serialNumber));
}

void WrexaKlangCardListener::onKlangDeviceNameChanged(const std::string &deviceName)
{
    if (m_card)
        m_card->setKlangDeviceName(QString::fromStdString(deviceName));
}

void WrexaKlangCardListener::onKlangVersionChanged(uint8_t major, uint8_t minor, uint8_t patch)
{
    // The parts are joined as plain numbers without padding: 1, 4 and 12 give "1.4.12".
    if (m_card)
        m_card->setKlangVersionNumber(QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch));
}

void WrexaKlangCardListener::onKlangUsbLogWriteResult(uint8_t result)
{
    if (m_card)
        m_card->reportKlangUsbLogWriteResult(result);
}

void WrexaKlangCardListener::onKlangPortsChanged(uint16_t receivePort, uint16_t sendPort)
{
    if (m_card)
        m_card->setKlangExternalPorts(receivePort, sendPort);
}

void WrexaKlangCardListener::onKlangStaticIpConfigChanged(uint32_t ipAddress, uint32_t netmask,
                                                          uint32_t gateway, bool dhcpEnabled)
{
    // The first argument selects the set-up, so this report and the dynamic one do not overwrite
    // each other.
    if (m_card)
        m_card->setKlangIpConfig(0, ipAddress, netmask, gateway, dhcpEnabled);
}

void WrexaKlangCardListener::onKlangDynamicIpConfigChanged(uint32_t ipAddress, uint32_t netmask,
                                                           uint32_t gateway)
{
    // This report carries no DHCP flag, so false is only a filler; the real flag comes with set-up
    // 0.
    if (m_card)
        m_card->setKlangIpConfig(1, ipAddress, netmask, gateway, false);
}

} // namespace Orvenna::Core
