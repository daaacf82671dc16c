/*
 * Decides whether a reported port rate deserves a warning, comparing it with the stored rate and
 * timing how long unusable rates have lasted.
 */
#include "cardslot/cards/WrexaCardPort.h"

namespace Tervane::Wrexa {

namespace {
constexpr int64_t NanosecondsPerSecond = 1000000000;
constexpr int64_t FirstWarningDelay = 290 * NanosecondsPerSecond;
constexpr int64_t WarningInterval = 300 * NanosecondsPerSecond;
constexpr uint32_t Tolerance = 25;

bool near(uint32_t rate, uint32_t nominal)
{
    return (rate > nominal ? rate - nominal : nominal - rate) < Tolerance;
}
} // namespace

bool WrexaCardPort::checkReportedRate(uint32_t rate, int64_t now)
{
    const uint32_t difference = rate > inputSamplerate ? rate - inputSamplerate : inputSamplerate - rate;
    if (difference <= Tolerance)
        return false;
    if (rate < Tolerance || near(rate, 48000) || near(rate, 96000)) {
        inputSamplerate = rate < Tolerance ? 0 : (near(rate, 48000) ? 48000 : 96000);
        invalidRateSince = NoTime;
        return false;
    }
    // Backdating by 290 of the 300 seconds makes the first warning possible after just over 10
    // seconds. If bad reports start at 1000 s, 710 s is stored and a report at 1011 s warns; the
    // next warning needs more than 300 further seconds.
    if (invalidRateSince == NoTime)
        invalidRateSince = now - FirstWarningDelay;
    if (invalidRateSince >= now - WarningInterval)
        return false;
    invalidRateSince = now;
    return true;
}

} // namespace Tervane::Wrexa
