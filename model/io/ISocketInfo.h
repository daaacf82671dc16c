#pragma once

#include <QtGlobal>

namespace Orvenna::Core {

// The stored settings row of one audio socket (table SocketInfo).
class ISocketInfo
{
public:
    virtual ~ISocketInfo() = default;

    virtual quint64 id() const = 0;
    virtual int socketInfoType() const = 0;
    virtual int socketType() const = 0;
    virtual quint16 socketHWNumber() const = 0;
    virtual quint16 socketNumber() const = 0;
    virtual int socketControlMode() const = 0;
    virtual int portType() const = 0;
    virtual quint16 portNumber() const = 0;
    virtual int portDeviceType() const = 0;
    virtual int deviceType() const = 0;
    virtual quint16 deviceNumber() const = 0;
    virtual int cardType() const = 0;
    virtual quint16 cardNumber() const = 0;
    // Stores the mode and has the row written back when it changed.
    virtual void setSocketControlMode(int mode) = 0;
};

} // namespace Orvenna::Core
