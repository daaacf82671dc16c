#pragma once

#include <QtGlobal>

namespace Orvenna::Core {

// What identifies a socket's stored row; the loader sets matchPortOnly for port type 2.
struct SocketInfoKey
{
    int socketInfoType = 0;
    int portType = 0;
    quint16 portNumber = 0;
    int portDeviceType = 0;
    int deviceType = 0;
    quint16 deviceNumber = 0;
    int cardType = 0;
    quint16 cardNumber = 0;
    int socketType = 0;
    quint16 socketHWNumber = 0;
    quint16 socketNumber = 0;
    bool matchPortOnly = false;
};

} // namespace Orvenna::Core
