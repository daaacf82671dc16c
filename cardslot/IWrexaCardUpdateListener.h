#pragma once

#include <cstdint>

namespace Tervane::Wrexa {

// Progress of a firmware update. Targets: 0 microcontroller, 1 FPGA, 2 rack, 3 Optocore module; rackId
// is 255 for an update that is not a rack's.
class IWrexaCardUpdateListener
{
public:
    virtual ~IWrexaCardUpdateListener() = default;

    virtual void updateStarted(uint8_t target, uint8_t rackId) = 0;
    virtual void updateFinished(uint8_t target, uint8_t rackId, bool success) = 0;
    virtual void updateProgress(uint8_t target, uint8_t rackId, uint8_t percent) = 0;
};

} // namespace Tervane::Wrexa
