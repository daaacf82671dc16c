// Control-group member lists read by the version-85 step: the linear scanner against
// std::sregex_iterator over the same text, and the scanner's cost per byte at 64 KB and 1 MB.

#include "database/migrations/steps/Migration85.h"

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <regex>
#include <string>

namespace {

using Orvenna::Database::Migrations::Migration85;

constexpr std::size_t smallText = 64 * 1024;
const std::size_t largeText = Bench::sized<std::size_t>(1024 * 1024, 128 * 1024);

// Short entries "<number>-<type>;" of a console's channels until the text has `size` bytes.
std::string memberText(std::size_t size)
{
    std::string text;
    text.reserve(size + 8);
    for (int entry = 0; text.size() < size; ++entry)
        text += std::to_string(entry % 128 + 1) + "-" + std::to_string(entry / 128 % 4) + ";";
    text.resize(size);
    return text;
}

void Scanner_Baseline(benchmark::State &state)
{
    const std::string text = memberText(smallText);
    const std::regex entry("(\\d+)-(\\d)");
    for (auto _ : state) {
        std::size_t matches = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator();
             ++it)
            ++matches;
        benchmark::DoNotOptimize(matches);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Scanner_Convert(benchmark::State &state)
{
    const std::string text = memberText(smallText);
    for (auto _ : state)
        benchmark::DoNotOptimize(Migration85::convertMemberIds(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Both cases read 1 MB per iteration, so their ratio is the ratio of the cost per byte.
void PerByte_Baseline(benchmark::State &state)
{
    const std::string text = memberText(smallText);
    for (auto _ : state) {
        for (std::size_t read = 0; read < largeText; read += text.size())
            benchmark::DoNotOptimize(Migration85::convertMemberIds(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largeText));
}

void PerByte_OneMegabyte(benchmark::State &state)
{
    const std::string text = memberText(largeText);
    for (auto _ : state)
        benchmark::DoNotOptimize(Migration85::convertMemberIds(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largeText));
}

} // namespace

BENCHMARK(Scanner_Baseline)->Name("MemberScanner/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(Scanner_Convert)->Name("MemberScanner/Convert")->Unit(benchmark::kMicrosecond);
BENCHMARK(PerByte_Baseline)->Name("MemberScannerPerByte/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(PerByte_OneMegabyte)->Name("MemberScannerPerByte/OneMegabyte")->Unit(benchmark::kMicrosecond);

PELMORA_BENCHMARK_MAIN()
