// Serial link of the control surface: the frame parser over a damaged stream and the coalescing queue,
// each beside its baseline in the same run.
#include "BenchSmoke.h"

#include "Clock.h"
#include "serial/SerialMessageParser.h"
#include "serial/SerialMessageQueue.h"

#include <list>
#include <random>
#include <unordered_map>

using namespace Orvenna::Worksurface;

namespace {

// Times parsing and queueing of serial messages. Both parser benchmarks use one stream, built on
// first use: the baseline makes messages straight from the intact frames, while the other feeds
// the damaged bytes through the parser. Both queue benchmarks run the same runCoalescing template,
// so IndexedQueue and SerialMessageQueue get the same messages in the same order. The cases are
// registered by a static initialiser, before main runs.
struct Stream
{
    QByteArray bytes;
    std::vector<QByteArray> frames;
};

// Mixed frames of 4..26 bytes with about 1 % of the bytes damaged.
const Stream &stream()
{
    // Built once and shared by both parser benchmarks; the fixed seed gives the same bytes in each
    // run.
    static const Stream built = [] {
        Stream result;
        std::mt19937 random(7);
        const int size = Bench::sized(1 << 20, 4096);
        while (result.bytes.size() < size) {
            // 0 to 22 payload bytes, which with the four bytes around them give the 4 to 26 of a
            // frame.
            const int payload = int(random() % 23);
            const std::vector<uint8_t> data(size_t(payload), uint8_t(random() & 0xff));
            const QByteArray frame = SerialMessage(SerialMessage::Echo, uint8_t(random()), data).serialize();
            result.frames.push_back(frame);
            result.bytes.append(frame);
        }
        // Only the joined bytes are damaged; the copies in frames stay whole for the baseline. A
        // position can be drawn twice or get its old value back, so 1 % is the upper bound: 10485
        // draws for 1048576 bytes.
        for (int i = 0; i < result.bytes.size() / 100; ++i)
            result.bytes[int(random() % uint32_t(result.bytes.size()))] = char(random());
        return result;
    }();
    return built;
}

class CountingParser : public SerialMessageParser
{
public:
    size_t messages = 0;
    size_t discarded = 0;

protected:
    void messageReceived(const SerialMessage &) override { ++messages; }
    void invalidDataReceived(const QByteArray &bytes) override { discarded += size_t(bytes.size()); }
};

void Parser_Baseline(benchmark::State &state)
{
    const auto &frames = stream().frames;
    for (auto _ : state) {
        size_t count = 0;
        for (const QByteArray &frame : frames) {
            const auto *data = reinterpret_cast<const uint8_t *>(frame.constData());
            // Type and device id are read at fixed places, and the payload runs from byte 3 to
            // just before the last byte: none for a 4-byte frame, 22 bytes for one of 26. Nothing
            // is searched or checked here.
            SerialMessage message(data[1], data[2], std::vector<uint8_t>(data + 3, data + frame.size() - 1),
                                  true);
            benchmark::DoNotOptimize(message);
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream().bytes.size());
}

void Parser_Stream(benchmark::State &state)
{
    const QByteArray &bytes = stream().bytes;
    for (auto _ : state) {
        // A new parser per pass, so a frame left incomplete at the end of the stream does not run
        // into the next pass.
        CountingParser parser;
        // Pieces of 64 bytes cut frames across calls, so the parser has to join them. fromRawData
        // copies nothing, which is fine as the stream is static.
        for (int offset = 0; offset < bytes.size(); offset += 64)
            parser.parse(
                QByteArray::fromRawData(bytes.constData() + offset, std::min(64, bytes.size() - offset)));
        benchmark::DoNotOptimize(parser.messages);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}

// The same semantics with an insertion-ordered list indexed by a hash of (type, device id).
class IndexedQueue
{
public:
    // A second message for the same type and device keeps its place in the list, takes the new
    // payload and the earlier of the two due times, so a later message cannot postpone it.
    void enqueue(const SerialMessage &message, int delayMs)
    {
        const int64_t due = Clock::nowNanoseconds() + int64_t(delayMs) * 1000000;
        // The device id fills the low 8 bits and the type those above: type 2 with id 5 gives 517.
        const int key = message.type() << 8 | message.deviceId();
        auto found = m_index.find(key);
        if (found == m_index.end()) {
            m_entries.push_back({due, message});
            // List iterators stay valid while other entries come and go, so the index can hold
            // them.
            m_index.emplace(key, std::prev(m_entries.end()));
            return;
        }
        found->second->due = std::min(found->second->due, due);
        found->second->message.setPayload(message);
    }
    // Takes the first due entry in order of insertion, not the one due earliest, and returns an
    // invalid message if none is due.
    SerialMessage takeDue()
    {
        const int64_t now = Clock::nowNanoseconds();
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->due <= now) {
                // Moved out before the erase; the key is then taken from the moved message, as the
                // entry's own has been emptied.
                SerialMessage message = std::move(entry->message);
                m_index.erase(message.type() << 8 | message.deviceId());
                m_entries.erase(entry);
                return message;
            }
        }
        return SerialMessage::invalid();
    }

private:
    struct Entry
    {
        int64_t due;
        SerialMessage message;
    };
    std::list<Entry> m_entries;
    std::unordered_map<int, std::list<Entry>::iterator> m_index;
};

template <typename Queue> void runCoalescing(benchmark::State &state, Queue &queue)
{
    const int targets = int(state.range(0));
    const int enqueues = Bench::sized(100000, 200);
    for (int i = 0; i < enqueues; ++i) {
        // 7919 shares no factor with 10, 100 or 500, so the targets are visited in a scattered
        // order without repeats until all have had a turn. With 100 targets it starts 0, 19, 38.
        const int target = (i * 7919) % targets;
        queue.enqueue(
            SerialMessage(SerialMessage::FaderPosition, uint8_t(target % 256), {uint8_t(i >> 8), uint8_t(i)}),
            0);
        // Drains after each 20 messages; with no delay they are all due. With 10 targets such a
        // batch names each target twice, with 100 it names 20 different ones.
        if (i % 20 == 19) {
            for (SerialMessage message = queue.takeDue(); message.valid(); message = queue.takeDue())
                benchmark::DoNotOptimize(message);
        }
    }
}

void QueueCoalescing_Baseline(benchmark::State &state)
{
    for (auto _ : state) {
        IndexedQueue queue;
        runCoalescing(state, queue);
    }
}

void QueueCoalescing_Queue(benchmark::State &state)
{
    for (auto _ : state) {
        SerialMessageQueue queue;
        runCoalescing(state, queue);
    }
}

// One case per target count, so that each variant is paired with its own baseline.
const bool registered = [] {
    benchmark::RegisterBenchmark("Parser/Baseline", Parser_Baseline);
    benchmark::RegisterBenchmark("Parser/Stream", Parser_Stream);
    for (int targets : {10, 100, 500}) {
        const std::string name = "QueueCoalescingM" + std::to_string(targets);
        benchmark::RegisterBenchmark((name + "/Baseline").c_str(), QueueCoalescing_Baseline)->Arg(targets);
        benchmark::RegisterBenchmark((name + "/Queue").c_str(), QueueCoalescing_Queue)->Arg(targets);
    }
    // The value only gives the initialiser something to store; the registration is its side
    // effect.
    return true;
}();

} // namespace

PELMORA_BENCHMARK_MAIN();
