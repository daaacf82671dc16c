#pragma once

#include "BootloaderPacket.h"
#include "SerialMessage.h"

#include <cstdint>

namespace Orvenna::Worksurface {

class ISerialDataReceiver;

// The software surface's side of the in-process link: QML controls per section.
class ISoftwareControllerConnection
{
public:
    virtual ~ISoftwareControllerConnection() = default;
    virtual void setSectionReceiver(uint8_t sectionIndex, ISerialDataReceiver *receiver) = 0;
    // Removes the section's receiver only while it is the given one.
    virtual void removeSectionReceiver(uint8_t sectionIndex, ISerialDataReceiver *receiver) = 0;
    virtual void dispatchMessage(uint8_t sectionIndex, const SerialMessage &message) = 0;
    virtual void deliverBootloaderPacket(uint8_t sectionIndex, const BootloaderPacket &packet) = 0;
};

} // namespace Orvenna::Worksurface
