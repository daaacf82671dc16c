#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace Orvenna::Core {

class HardwareCard;
class HardwareSocket;

// Stage racks: the MADI racks 14 to 19 and the Tarnak-family racks 29 to 31.
bool isRackDeviceType(int deviceType);

// A device as detected or stored: its cards, in the order found.
class HardwareDevice
{
public:
    using Cards = std::vector<std::shared_ptr<HardwareCard>>;

    HardwareDevice(int portDeviceType, ushort deviceNumber, int deviceType, Cards cards, bool isMadiDevice);

    int portDeviceType() const { return m_portDeviceType; }
    ushort deviceNumber() const { return m_deviceNumber; }
    int deviceType() const { return m_deviceType; }
    const Cards &cards() const { return m_cards; }
    bool isMadiDevice() const { return m_isMadiDevice; }

    void addCard(std::shared_ptr<HardwareCard> card);
    std::weak_ptr<HardwareCard> card(ushort cardNumber) const;
    // Removes every card of that number.
    void removeCard(ushort cardNumber);
    std::weak_ptr<HardwareSocket> findInputSocket(int hardwareNumber) const;

private:
    int m_portDeviceType;
    ushort m_deviceNumber;
    int m_deviceType;
    Cards m_cards;
    bool m_isMadiDevice;
};

} // namespace Orvenna::Core
