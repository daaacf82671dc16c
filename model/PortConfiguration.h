#pragma once

#include "SocketConfiguration.h"

#include <QLatin1String>
#include <QString>

#include <vector>

namespace Orvenna::Core {

// What a card of the console's own I/O holds. The card number is not read: the card
// configuration takes its number from its creator.
struct CardDescriptor
{
    quint16 cardNumber;
    int cardType;
    quint16 inputCount;
    quint16 outputCount;
    quint16 firstOutputSocketNumber;
};

struct SocketDescriptor
{
    quint16 hardwareNumber;
    int socketType;
};

struct CardConfiguration
{
    int firstNumber;
    quint16 cardNumber;
    int cardType;
    QString baseAddress;
    // Inputs first, then outputs.
    std::vector<SocketConfiguration> sockets;
};

struct DeviceConfiguration
{
    int firstNumber;
    int secondNumber;
    quint16 deviceNumber;
    int deviceType;
    QString address;
    std::vector<CardConfiguration> cards;
};

struct PortConfiguration
{
    QLatin1String name;
    QString baseAddress;
    std::vector<DeviceConfiguration> devices;
};

} // namespace Orvenna::Core
