#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace Tervane::Wrexa {

// Library times: signed 64-bit nanoseconds of a monotonic clock.
constexpr int64_t NoTime = std::numeric_limits<int64_t>::min();
constexpr int64_t NanosecondsPerMillisecond = 1000000;

// Now, from std::chrono::steady_clock unless a test has replaced the source.
int64_t monotonicNanoseconds();

// Replaces the clock of the whole library; an empty source restores the steady clock. Not for use
// while the library runs on another thread.
void setMonotonicClockSource(std::function<int64_t()> source);

// Whole milliseconds from since to now, truncated.
inline int64_t elapsedMilliseconds(int64_t since, int64_t now)
{
    return (now - since) / NanosecondsPerMillisecond;
}

} // namespace Tervane::Wrexa
