// Address decode: routing source addresses through the address dictionary, against splitting them
// and looking each element up in one flat hash of the dictionary's words. Also the encoding of the
// meter addresses the engine side registers at start-up.
#include "bench/BenchSmoke.h"

#include "engine/OscAddressDictionary.h"
#include "engine/messages/ConsoleMessage.h"

#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <vector>

using EMS::ConsoleMessage;

namespace {

// Both decode cases take their addresses from these patterns, and the baseline also builds its
// word hash from them, so a change here moves both sides of the comparison. %1 is where the number
// goes; the other digits are fixed path elements.
const char *const Patterns[] = {
    "/io/local/input/%1/signal",
    "/io/wrexa/1/%1/signal",
    "/io/wrexa/2/%1/signal",
    "/io/oscillator/input/%1/signal",
    "/io/localaes/input/%1/signal",
    "/io/host/input/%1/signal",
    "/channel/%1/output/left",
    "/channel/%1/insert/1/left",
    "/fx/%1/left",
    "/graphiceq/%1/signal",
    "/solo/%1/output/left",
    "/io/wrexa/1/madi/2/input/%1/wrexasignal",
};

// Goes round the patterns while the number runs from 0 to 63: i = 70 takes pattern 10 and number
// 6, giving "/solo/6/output/left". The pairs repeat after 192 addresses, the least common multiple
// of 12 and 64. The smoke amount of 24 still uses each pattern twice.
std::vector<QByteArray> routingAddresses()
{
    const int count = Bench::sized(10000, 24);
    std::vector<QByteArray> addresses;
    addresses.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const char *pattern = Patterns[size_t(i) % (sizeof Patterns / sizeof *Patterns)];
        addresses.push_back(QString::fromLatin1(pattern).arg(i % 64).toLatin1());
    }
    return addresses;
}

QHash<QString, int> flatWords()
{
    QHash<QString, int> words;
    int next = 0;
    for (const char *pattern : Patterns) {
        // A repeated word replaces its earlier number: "io" holds 2 after the first pattern and 8
        // after the second. Numbers start at 1, so a hit differs from the 0 that value() returns
        // for a missing word, such as the 6 in "/solo/6/output/left".
        for (const QString &word : QString::fromLatin1(pattern).split(QLatin1Char('/')))
            words.insert(word, ++next);
    }
    return words;
}

// The meters of the input strips, buses, master and matrix outputs.
std::vector<ConsoleMessage> startupMeters()
{
    // Eight meters for each of 97 channels make 776, in smoke mode too.
    std::vector<ConsoleMessage> meters;
    for (quint16 channel = 0; channel < 97; ++channel) {
        for (quint8 parameter : {240, 241})
            meters.emplace_back(ConsoleMessage::Channel, channel, 1, 0, parameter, QVariant());
        for (quint8 parameter : {242, 243})
            meters.emplace_back(ConsoleMessage::Channel, channel, 11, 0, parameter, QVariant());
        for (quint8 band = 0; band < 4; ++band)
            meters.emplace_back(ConsoleMessage::Channel, channel, 6, band, 244, QVariant());
    }
    return meters;
}

// The conversion to QString and the split are timed with the lookups; the addresses and the hash
// are made before the loop.
void AddressDecode_Baseline(benchmark::State &state)
{
    const std::vector<QByteArray> addresses = routingAddresses();
    const QHash<QString, int> words = flatWords();
    for (auto _ : state) {
        int found = 0;
        for (const QByteArray &address : addresses) {
            for (const QString &element : QString::fromLatin1(address).split(QLatin1Char('/')))
                found += words.value(element);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * qint64(addresses.size()));
}

void AddressDecode_Dictionary(benchmark::State &state)
{
    const std::vector<QByteArray> addresses = routingAddresses();
    const EMS::OscAddressDictionary dictionary;
    for (auto _ : state) {
        int parameters = 0;
        for (const QByteArray &address : addresses) {
            // A new message for each address keeps values of the previous decode out of this one;
            // making it is part of the measured time.
            ConsoleMessage message;
            dictionary.fromOscPath(message, address);
            parameters += message.parameter();
        }
        benchmark::DoNotOptimize(parameters);
    }
    state.SetItemsProcessed(state.iterations() * qint64(addresses.size()));
}

void StartupMeterPaths_Encode(benchmark::State &state)
{
    const std::vector<ConsoleMessage> meters = startupMeters();
    const EMS::OscAddressDictionary dictionary;
    for (auto _ : state) {
        int length = 0;
        for (const ConsoleMessage &meter : meters)
            length += dictionary.toOscPath(meter).size();
        benchmark::DoNotOptimize(length);
    }
    // The inverted rate is the time per meter in seconds: an iteration of 388 µs over 776 meters
    // gives 5e-7, which is 500 ns.
    state.counters["ns_per_meter"] = benchmark::Counter(
        double(meters.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(AddressDecode_Baseline)->Name("AddressDecode/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(AddressDecode_Dictionary)->Name("AddressDecode/Dictionary")->Unit(benchmark::kMicrosecond);
BENCHMARK(StartupMeterPaths_Encode)->Name("StartupMeterPaths/Encode")->Unit(benchmark::kMicrosecond);

PELMORA_BENCHMARK_MAIN();
