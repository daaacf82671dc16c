/*
 * Supplies the library's time, from a replaceable source or the steady clock.
 */
#include "cardslot/WrexaClock.h"

#include <chrono>

namespace Tervane::Wrexa {

namespace {

std::function<int64_t()> &clockSource()
{
    // Created on first use, so it exists even for calls made during static initialisation.
    static std::function<int64_t()> source;
    return source;
}

} // namespace

int64_t monotonicNanoseconds()
{
    // An empty source must be tested for, as calling it would throw.
    const auto &source = clockSource();
    if (source)
        return source();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void setMonotonicClockSource(std::function<int64_t()> source)
{
    clockSource() = std::move(source);
}

} // namespace Tervane::Wrexa
