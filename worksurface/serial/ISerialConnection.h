#pragma once

#include "sections/BootloaderPacket.h"
#include "serial/SerialMessage.h"

#include <QByteArray>

#include <cstdint>

namespace Orvenna::Worksurface {

class ISerialDataReceiver
{
public:
    virtual ~ISerialDataReceiver() = default;
    virtual void dataReceived(const QByteArray &bytes) = 0;
};

// A section's byte stream: a serial port or the in-process software controls.
class ISerialConnection
{
public:
    virtual ~ISerialConnection() = default;
    virtual bool isOpen() const = 0;
    virtual int64_t sentCount() const = 0;
    // Null withdraws the receiver set before, and only that one.
    virtual void setDataReceiver(ISerialDataReceiver *receiver) = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void writeBootloaderPacket(const BootloaderPacket &packet) = 0;
    virtual void send(const SerialMessage &message) = 0;
    virtual void flush() = 0;
};

} // namespace Orvenna::Worksurface
