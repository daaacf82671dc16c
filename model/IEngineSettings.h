/*
 * Read-only queries: there are no setters and no change signals here, so a holder learns of a new
 * value only by asking again.
 */
#pragma once

#include <QtGlobal>

namespace Orvenna::Engine {

// The engine side's view of the console layout and the card-slot preferences.
class IEngineSettings
{
public:
    virtual ~IEngineSettings() = default;

    virtual bool rackAutoUpdate() const = 0;
    virtual int cardSlotLoggingLevel() const = 0;
    virtual quint16 firstInputChannelNumber() const = 0;
    virtual quint16 firstBusChannelNumber() const = 0;
    virtual quint16 masterChannelNumber() const = 0;
    virtual quint16 firstSoloChannelNumber() const = 0;
    virtual quint16 masterBusNumber() const = 0;
    virtual quint16 inputChannelCount() const = 0;
    virtual quint16 busChannelCount() const = 0;
    virtual quint16 soloChannelCount() const = 0;
    // Matrix channels and matrix inputs have a count but no first number, so their numbering
    // cannot be derived from this interface alone.
    virtual quint16 matrixChannelCount() const = 0;
    virtual quint16 matrixInputCount() const = 0;
};

} // namespace Orvenna::Engine
