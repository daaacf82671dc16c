#pragma once

#include "serial/SerialMessage.h"

#include <cstdint>

namespace Orvenna::Worksurface {

enum class SectionState : uint8_t
{
    Connected = 0,
    Disconnected = 1,
    Connecting = 2,
    Updating = 3,
    Calibrating = 4,
    Recovering = 5,
    NoResponse = 6
};

class ISectionStateListener
{
public:
    virtual ~ISectionStateListener() = default;
    virtual void sectionStateChanged(uint8_t sectionIndex, SectionState state) = 0;
    virtual void sectionUpdateProgress(uint8_t sectionIndex, uint8_t progress) = 0;
    virtual void messagesWritten(int64_t sentCount) = 0;
};

// The session with one section: link, ping, silence, recovery, calibration.
class ISectionConnection
{
public:
    virtual ~ISectionConnection() = default;
    virtual uint8_t index() const = 0;
    virtual SectionState state() const = 0;
    virtual void connect() = 0;
    virtual void disconnect() = 0;
    virtual void calibrate() = 0;
    virtual void synchronise() = 0;
    virtual void enqueue(const SerialMessage &message) = 0;
    virtual void setStateListener(ISectionStateListener *listener) = 0;
};

} // namespace Orvenna::Worksurface
