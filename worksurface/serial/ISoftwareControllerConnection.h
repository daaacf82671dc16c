#pragma once

#include "sections/BootloaderPacket.h"
#include "serial/SerialMessage.h"

#include <cstdint>

namespace Orvenna::Worksurface {

class ISerialDataReceiver;

// A software control: takes the frames the plug-in sends to its section.
class ISoftwareSerialMessageHandler
{
public:
    virtual ~ISoftwareSerialMessageHandler() = default;
    virtual bool handleSoftwareMessage(uint8_t sectionIndex, const SerialMessage &message) = 0;
};

// The software surface's side of the in-process link: QML controls per section.
class ISoftwareControllerConnection
{
public:
    virtual ~ISoftwareControllerConnection() = default;
    // Registers once; a destroyed control must unregister itself.
    virtual void registerControl(ISoftwareSerialMessageHandler *control) = 0;
    virtual void unregisterControl(ISoftwareSerialMessageHandler *control) = 0;
    virtual void setSectionReceiver(uint8_t sectionIndex, ISerialDataReceiver *receiver) = 0;
    // Removes the section's receiver only while it is the given one.
    virtual void removeSectionReceiver(uint8_t sectionIndex, ISerialDataReceiver *receiver) = 0;
    virtual void deliverMessage(uint8_t sectionIndex, const SerialMessage &message) = 0;
    virtual void dispatchMessage(uint8_t sectionIndex, const SerialMessage &message) = 0;
    virtual void replayMessage(uint8_t sectionIndex, uint8_t type, uint8_t deviceId) = 0;
    virtual void deliverBootloaderPacket(uint8_t sectionIndex, const BootloaderPacket &packet) = 0;
};

} // namespace Orvenna::Worksurface
