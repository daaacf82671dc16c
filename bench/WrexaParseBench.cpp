// parseWrexaFrames over valid frames, and over frames with 10% garbage between them, fed in
// 2048-byte chunks, against a loop that walks and sums the same frames. The 4 MB cases show that the
// parser's cost grows with the bytes only.

#include "bench/BenchSmoke.h"

#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/WrexaFrameParser.h"
#include "cardslot/WrexaMessage.h"

#include <cstdint>
#include <random>
#include <vector>

using namespace Tervane::Wrexa;

namespace {

// One chunk goes to each parser call, so a frame can be split between two calls.
constexpr size_t ChunkSize = 2048;

// Adds up good and bad data alike, which gives the timed loop a result that depends on everything
// the parser reported.
class CountingHandler : public IWrexaMessageHandler
{
public:
    void handleMessage(const WrexaMessage &message) override { bytes += message.size(); }
    void handleInvalidData(const std::vector<uint8_t> &invalid) override { bytes += invalid.size(); }

    size_t bytes = 0;
};

struct Stream
{
    std::vector<uint8_t> bytes;
    // Where each valid frame starts.
    std::vector<size_t> frames;
};

// Frames of 4 to 123 bytes; with garbage, about one byte in ten stands between frames.
Stream makeStream(size_t size, bool withGarbage)
{
    // The fixed seed gives the same bytes on each call, so the baseline and the parser work on
    // equal streams.
    std::mt19937 random(7);
    Stream result;
    std::vector<uint8_t> &stream = result.bytes;
    // The size is checked before a frame is added, not after. The last frame can start right at
    // size and run 123 bytes past it, which the spare 256 bytes take up without a reallocation.
    stream.reserve(size + 256);
    while (stream.size() < size) {
        if (withGarbage) {
            const size_t garbage = random() % 30;
            for (size_t i = 0; i < garbage && stream.size() < size; ++i)
                stream.push_back(uint8_t(3 + random() % 200));
        }
        std::vector<uint8_t> data(random() % 120);
        for (uint8_t &byte : data)
            byte = uint8_t(random());
        const std::string frame =
            WrexaMessage(WrexaMessageType(30 + random() % 70), 0, data.data(), data.size()).serialize();
        // Taken before the insert, so it is the offset of the frame's first byte, behind any
        // garbage.
        result.frames.push_back(stream.size());
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return result;
}

size_t streamSize(int64_t megabytes)
{
    // A shift by 20 turns megabytes into bytes: 4 becomes 4194304. Smoke mode takes 8192 instead.
    return Bench::sized(size_t(megabytes) << 20, size_t(8192));
}

void BM_Baseline(benchmark::State &state, bool withGarbage)
{
    const Stream stream = makeStream(streamSize(state.range(0)), withGarbage);
    for (auto _ : state) {
        // Sums each frame and checks its checksum, knowing where the frames are.
        size_t valid = 0;
        for (size_t start : stream.frames) {
            const uint8_t *frame = stream.bytes.data() + start;
            unsigned sum = 0;
            // The first byte tells how many bytes are summed and also where the checksum stands.
            // With a first byte of 3, bytes 0 to 2 are summed and compared with byte 3. The sum
            // counts modulo 256, so 300 matches a checksum of 44.
            for (size_t i = 0; i < frame[0]; ++i)
                sum += frame[i];
            valid += uint8_t(sum) == frame[frame[0]] ? 1 : 0;
        }
        benchmark::DoNotOptimize(valid);
    }
    // Includes the garbage the loop jumps over, so that both rates refer to the same stream
    // length.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.bytes.size()));
}

void BM_Parser(benchmark::State &state, bool withGarbage)
{
    const std::vector<uint8_t> stream = makeStream(streamSize(state.range(0)), withGarbage).bytes;
    std::vector<uint8_t> buffer;
    // Room for a full chunk behind an unfinished frame left over from the chunk before.
    buffer.reserve(ChunkSize * 2);
    for (auto _ : state) {
        CountingHandler handler;
        // Drops what the last iteration left at the end of the stream but keeps the capacity.
        buffer.clear();
        for (size_t offset = 0; offset < stream.size(); offset += ChunkSize) {
            // The last chunk may be short: 8200 bytes give four full chunks and one of 8 bytes.
            const size_t end = std::min(stream.size(), offset + ChunkSize);
            buffer.insert(buffer.end(), stream.begin() + std::ptrdiff_t(offset),
                          stream.begin() + std::ptrdiff_t(end));
            parseWrexaFrames(buffer, handler);
        }
        benchmark::DoNotOptimize(handler.bytes);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}

} // namespace

BENCHMARK_CAPTURE(BM_Baseline, valid, false)->Name("Parse1MB/Baseline")->Arg(1);
BENCHMARK_CAPTURE(BM_Parser, valid, false)->Name("Parse1MB/Parser")->Arg(1);
BENCHMARK_CAPTURE(BM_Baseline, valid, false)->Name("Parse4MB/Baseline")->Arg(4);
BENCHMARK_CAPTURE(BM_Parser, valid, false)->Name("Parse4MB/Parser")->Arg(4);
BENCHMARK_CAPTURE(BM_Baseline, garbage, true)->Name("ParseGarbage1MB/Baseline")->Arg(1);
BENCHMARK_CAPTURE(BM_Parser, garbage, true)->Name("ParseGarbage1MB/Parser")->Arg(1);
BENCHMARK_CAPTURE(BM_Baseline, garbage, true)->Name("ParseGarbage4MB/Baseline")->Arg(4);
BENCHMARK_CAPTURE(BM_Parser, garbage, true)->Name("ParseGarbage4MB/Parser")->Arg(4);

PELMORA_BENCHMARK_MAIN();
