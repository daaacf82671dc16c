#pragma once

#include "serial/SerialMessage.h"

#include <memory>

namespace Orvenna::Worksurface {

// One receiver of a section's incoming messages.
class ISerialMessageHandler
{
public:
    virtual ~ISerialMessageHandler() = default;
    virtual bool handleMessage(const SerialMessage &message) = 0;
    // afterCalibration: true after a finished calibration, false after a serial error.
    virtual void resendState(bool afterCalibration) = 0;
};

class ISerialMessageHandlerRepository
{
public:
    virtual ~ISerialMessageHandlerRepository() = default;
    virtual void addHandler(const std::shared_ptr<ISerialMessageHandler> &handler) = 0;
};

} // namespace Orvenna::Worksurface
