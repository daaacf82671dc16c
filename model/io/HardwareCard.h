#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace Orvenna::Core {

class HardwareSocket;

// A card as detected or stored, compared with a model card.
class HardwareCard
{
public:
    using Sockets = std::vector<std::shared_ptr<HardwareSocket>>;

    HardwareCard(int portType, ushort portNumber, int portDeviceType, int deviceType, ushort deviceNumber,
                 ushort cardNumber, int cardType, Sockets sockets = {});

    int portType() const { return m_portType; }
    ushort portNumber() const { return m_portNumber; }
    int portDeviceType() const { return m_portDeviceType; }
    int deviceType() const { return m_deviceType; }
    ushort deviceNumber() const { return m_deviceNumber; }
    ushort cardNumber() const { return m_cardNumber; }
    int cardType() const { return m_cardType; }
    const Sockets &sockets() const { return m_sockets; }

    // Ignored when a socket of the same hardware number and type is there already.
    void addSocket(std::shared_ptr<HardwareSocket> socket);
    std::weak_ptr<HardwareSocket> findInputSocket(int hardwareNumber) const;
    std::weak_ptr<HardwareSocket> socket(int socketType, int hardwareNumber) const;

private:
    int m_portType;
    ushort m_portNumber;
    int m_portDeviceType;
    int m_deviceType;
    ushort m_deviceNumber;
    ushort m_cardNumber;
    int m_cardType;
    Sockets m_sockets;
};

} // namespace Orvenna::Core
