// A MADI card's per-socket traffic: build a QuennetControl message, take its bytes and parse them
// back, against a plain 16-bit word sum over the same bytes.

#include "bench/BenchSmoke.h"

#include "cardslot/IWrexaLogger.h"
#include "cardslot/WrexaSlotLogger.h"
#include "cardslot/cards/QuennetControlMessageParser.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Tervane::Wrexa::QuennetControlMessage;

// Reports every level as disabled and drops what it is given, so that no log output enters the
// measured time.
class SilentLogger : public Tervane::Wrexa::IWrexaLogger
{
public:
    bool isEnabled(int) const override { return false; }
    void log(int, uint8_t, const std::string &) override {}
};

size_t messageCount()
{
    return Bench::sized<size_t>(100000, 10);
}

struct SocketGain
{
    uint32_t socket;
    float gain;
};

// The gains sent to the 64 rack inputs, in turn.
std::vector<SocketGain> socketGains()
{
    std::vector<SocketGain> gains;
    // Socket and gain repeat with different periods: i = 0 gives socket 1 at -20, i = 64 gives
    // socket 1 again but at 44, and i = 80 gives socket 17 at -20.
    for (size_t i = 0; i < messageCount(); ++i)
        gains.push_back({uint32_t(i % 64 + 1), float(i % 80) - 20.0f});
    return gains;
}

// Used by both benchmarks, so the baseline sums the same bytes that the other case parses.
QuennetControlMessage gainMessage(const SocketGain &gain)
{
    return QuennetControlMessage(0x4800, gain.socket, gain.gain);
}

void QuennetControl_Baseline(benchmark::State &state)
{
    // Serialised before the timed loop, which leaves only the summing to be measured.
    std::vector<std::string> messages;
    for (const SocketGain &gain : socketGains())
        messages.push_back(gainMessage(gain).toBytes());
    for (auto _ : state) {
        uint32_t total = 0;
        for (const std::string &bytes : messages) {
            uint16_t sum = 0;
            // Reads little-endian pairs, so the bytes 0x34 0x12 add 0x1234. The sum wraps at 16
            // bits, and an odd last byte is left out.
            for (size_t at = 0; at + 1 < bytes.size(); at += 2)
                sum = uint16_t(sum + (uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8));
            total += sum;
        }
        benchmark::DoNotOptimize(total);
    }
}

void QuennetControl_BuildSerializeParse(benchmark::State &state)
{
    // Made once, outside the timed loop, as are the gains.
    const Tervane::Wrexa::QuennetControlMessageParser parser(
        std::make_shared<Tervane::Wrexa::WrexaSlotLogger>(0, std::make_shared<SilentLogger>()));
    const std::vector<SocketGain> gains = socketGains();
    for (auto _ : state) {
        uint32_t total = 0;
        for (const SocketGain &gain : gains) {
            const std::string bytes = gainMessage(gain).toBytes();
            const QuennetControlMessage parsed =
                parser.parse(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
            // Using a value of the parsed message keeps the parse from being optimised away.
            total += parsed.checksum();
        }
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(QuennetControl_Baseline)->Name("QuennetControl/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(QuennetControl_BuildSerializeParse)
    ->Name("QuennetControl/BuildSerializeParse")
    ->Unit(benchmark::kMillisecond);

PELMORA_BENCHMARK_MAIN();
