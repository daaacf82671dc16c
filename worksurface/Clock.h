#pragma once

#include <cstdint>
#include <functional>

namespace Orvenna::Worksurface {

// The one source of "now" for the surface: nanoseconds of the monotonic clock. Tests put a fake in place.
class Clock
{
public:
    static int64_t nowNanoseconds();
    static int64_t nowMilliseconds() { return nowNanoseconds() / 1000000; }
    static int64_t millisecondsSince(int64_t startNanoseconds)
    {
        return (nowNanoseconds() - startNanoseconds) / 1000000;
    }

    // An empty source restores the monotonic clock.
    static void setSource(std::function<int64_t()> source);
};

} // namespace Orvenna::Worksurface
