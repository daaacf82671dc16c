#include "Clock.h"

#include <chrono>

namespace Orvenna::Worksurface {

namespace {

std::function<int64_t()> &source()
{
    static std::function<int64_t()> current;
    return current;
}

} // namespace

int64_t Clock::nowNanoseconds()
{
    if (source())
        return source()();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Clock::setSource(std::function<int64_t()> source_)
{
    source() = std::move(source_);
}

} // namespace Orvenna::Worksurface
