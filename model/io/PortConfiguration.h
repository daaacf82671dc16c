/*
 * Plain value objects that describe a port as a tree: a port holds devices, a device holds cards,
 * a card holds its sockets. The two descriptors stand outside that tree and carry the short form
 * of a card and of a socket. Nothing here has a setter, so a tree is built from the leaves up,
 * with each finished vector moved into its parent.
 */
#pragma once

#include "model/io/SocketConfiguration.h"

#include <QLatin1String>
#include <QString>

#include <vector>

namespace Orvenna::Core {

// What a card of the console's own I/O holds: its sockets follow from the type and the counts.
class CardDescriptor
{
public:
    CardDescriptor(int cardNumber, int cardType, quint16 inputCount, quint16 outputCount,
                   quint16 firstOutputSocketNumber)
        : m_cardNumber(cardNumber), m_cardType(cardType), m_inputCount(inputCount),
          m_outputCount(outputCount), m_firstOutputSocketNumber(firstOutputSocketNumber)
    {}

    int cardNumber() const { return m_cardNumber; }
    int cardType() const { return m_cardType; }
    quint16 inputCount() const { return m_inputCount; }
    quint16 outputCount() const { return m_outputCount; }
    quint16 firstOutputSocketNumber() const { return m_firstOutputSocketNumber; }

private:
    int m_cardNumber;
    int m_cardType;
    quint16 m_inputCount;
    quint16 m_outputCount;
    quint16 m_firstOutputSocketNumber;
};

// Its number becomes the hardware number of a SocketConfiguration, which narrows it to quint16, so
// it must lie within 0 to 65535.
class SocketDescriptor
{
public:
    SocketDescriptor(int socketNumber, int socketType)
        : m_socketNumber(socketNumber), m_socketType(socketType)
    {}

    int socketNumber() const { return m_socketNumber; }
    int socketType() const { return m_socketType; }

private:
    int m_socketNumber;
    int m_socketType;
};

// The constructor starts with three ints in a row, so swapped arguments still compile; neither
// these nor the order of the sockets is checked.
class CardConfiguration
{
public:
    // Inputs first, then outputs.
    CardConfiguration(int deviceSideNumber, int cardIndex, int cardType, QString address,
                      std::vector<SocketConfiguration> sockets)
        : m_deviceSideNumber(deviceSideNumber), m_cardIndex(cardIndex), m_cardType(cardType),
          m_address(std::move(address)), m_sockets(std::move(sockets))
    {}

    int deviceSideNumber() const { return m_deviceSideNumber; }
    int cardIndex() const { return m_cardIndex; }
    int cardType() const { return m_cardType; }
    QString address() const { return m_address; }
    const std::vector<SocketConfiguration> &sockets() const { return m_sockets; }

private:
    int m_deviceSideNumber;
    int m_cardIndex;
    int m_cardType;
    QString m_address;
    std::vector<SocketConfiguration> m_sockets;
};

// The port's type and port device type are kept here, per device; PortConfiguration has neither,
// so a port without devices tells nothing about them.
class DeviceConfiguration
{
public:
    DeviceConfiguration(int portType, int portDeviceType, quint16 deviceNumber, int deviceType,
                        QString address, std::vector<CardConfiguration> cards)
        : m_portType(portType), m_portDeviceType(portDeviceType), m_deviceNumber(deviceNumber),
          m_deviceType(deviceType), m_address(std::move(address)), m_cards(std::move(cards))
    {}

    int portType() const { return m_portType; }
    int portDeviceType() const { return m_portDeviceType; }
    quint16 deviceNumber() const { return m_deviceNumber; }
    int deviceType() const { return m_deviceType; }
    QString address() const { return m_address; }
    const std::vector<CardConfiguration> &cards() const { return m_cards; }

private:
    int m_portType;
    int m_portDeviceType;
    quint16 m_deviceNumber;
    int m_deviceType;
    QString m_address;
    std::vector<CardConfiguration> m_cards;
};

class PortConfiguration
{
public:
    // QLatin1String only points at its characters and copies none, so the display name must come
    // from storage that outlives this object, such as a string literal.
    PortConfiguration(QLatin1String displayName, QString address, std::vector<DeviceConfiguration> devices)
        : m_displayName(displayName), m_address(std::move(address)), m_devices(std::move(devices))
    {}

    QLatin1String displayName() const { return m_displayName; }
    QString address() const { return m_address; }
    // The reference lives as long as this object: keep the configuration in a variable while
    // looping over its devices, not in a temporary.
    const std::vector<DeviceConfiguration> &devices() const { return m_devices; }

private:
    QLatin1String m_displayName;
    QString m_address;
    std::vector<DeviceConfiguration> m_devices;
};

} // namespace Orvenna::Core
