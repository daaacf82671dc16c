#pragma once

// Smoke mode of the benchmark programs: with PELMORA_BENCH_SMOKE set, each program runs every case
// once over the least data that still takes every code path, so that CI catches a crash quickly.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Bench {

inline bool smokeMode()
{
    const char *value = std::getenv("PELMORA_BENCH_SMOKE");
    return value != nullptr && *value != '\0';
}

// The full amount, or the smoke amount in smoke mode.
template <typename T> T sized(T full, T smoke)
{
    return smokeMode() ? smoke : full;
}

// Runs the registered benchmarks; in smoke mode each case runs for as short a time as possible.
inline int runBenchmarks(int argc, char **argv)
{
    std::vector<char *> arguments(argv, argv + argc);
    std::string minTime = "--benchmark_min_time=0.000001";
    if (smokeMode())
        arguments.insert(arguments.begin() + 1, minTime.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Bench

#define PELMORA_BENCHMARK_MAIN()                                                                             \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        return Bench::runBenchmarks(argc, argv);                                                             \
    }
