#pragma once

#include "worksurface/Clock.h"

#include <cstdint>

// Puts a hand-driven clock in place for the life of the object; starts far from 0.
class FakeClock
{
public:
    FakeClock()
    {
        Clock::setSource([this] { return m_now; });
    }
    ~FakeClock() { Orvenna::Worksurface::Clock::setSource({}); }

    void advanceMs(int64_t ms) { m_now += ms * 1000000; }
    int64_t nowNs() const { return m_now; }

private:
    using Clock = Orvenna::Worksurface::Clock;
    int64_t m_now = int64_t(1000) * 1000 * 1000 * 1000;
};
