#pragma once

#include "cardslot/WrexaClock.h"

#include <cstdint>

namespace Tervane::Wrexa {

// Sample-rate and clock-lock state of one card port.
struct WrexaCardPort
{
    bool lockedToFrame = false;
    uint32_t inputSamplerate = 0;
    int64_t invalidRateSince = NoTime;

    // Snaps a reported rate near 0, 48000 or 96000 onto it; answers true when a rate that fits none
    // has been reported long enough to warn about it (now in steady-clock nanoseconds).
    bool checkReportedRate(uint32_t rate, int64_t now);
};

} // namespace Tervane::Wrexa
