#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <utility>

namespace Bench {

// Gives a case every counter of its program, 0 for those it does not measure: a reporter in table
// form wants the same counters in each run.
inline void setCounters(benchmark::State &state, std::initializer_list<const char *> programCounters,
                        std::initializer_list<std::pair<const char *, double>> measured)
{
    for (const char *name : programCounters)
        state.counters[name] = 0;
    for (const auto &[name, value] : measured)
        state.counters[name] = value;
}

} // namespace Bench
