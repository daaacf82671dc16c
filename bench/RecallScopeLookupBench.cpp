// Recall-scope look-ups as a snapshot recall makes them: 1,000,000 channel and channel-kind
// look-ups from 4 threads over 400 stored records, against a hash map behind a shared mutex
// that hands out the same weak reference to a shared record.

#include "database/IdentityProvider.h"
#include "database/tables/SqlChannelScopeRepository.h"
#include "database/worker/SqlWorker.h"

#include "model/records/IChannelLoadScopeData.h"

#include <QTemporaryDir>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace {

using namespace Orvenna::Database;

constexpr int Kinds = 4;
constexpr int ChannelsPerKind = 100;
constexpr int Threads = 4;
// The total is split between the threads, 1,000,000 / 4 = 250,000 look-ups each, so a change of
// Threads keeps the overall work.
const int LookupsPerThread = Bench::sized(1000000, 4000) / Threads;

struct Lookup
{
    int kind;
    quint16 number;
    bool wholeKind;
};

// Every tenth look-up asks for a whole channel kind.
Lookup lookupAt(int n)
{
    // The kind changes fastest, so 400 successive n reach each channel once: n = 13 gives kind 1,
    // number 3. A whole-kind look-up needs n ending in 9, which is odd, so only kinds 1 and 3 are
    // asked for: n = 9 gives kind 1, n = 19 gives kind 3.
    return {n % Kinds, static_cast<quint16>((n / Kinds) % ChannelsPerKind), n % 10 == 9};
}

// The real repository, its 400 records read from a live session file.
struct StoredScopes
{
    StoredScopes()
    {
        // Both variables must be set before the worker starts, so that a data path derived from
        // them lands in the temporary directory.
        qputenv("XDG_DATA_HOME", QFile::encodeName(directory.path()));
        qputenv("HOME", QFile::encodeName(directory.path()));
        worker.start();
        worker.openSession(true).get();
        // Each key is asked for once here, which keeps first-time look-ups out of the timed loop.
        for (int kind = 0; kind < Kinds; ++kind) {
            repository.channelTypeScope(kind);
            for (int number = 0; number < ChannelsPerKind; ++number)
                repository.channelScope(kind, static_cast<quint16>(number));
        }
    }
    ~StoredScopes()
    {
        worker.stop();
        worker.wait();
    }

    // Declaration order matters: the repository and its identity provider take the worker, so they
    // come after it and are destroyed before it, and the directory goes last.
    QTemporaryDir directory;
    SqlWorker worker{true};
    OrvennaDatabase::SqlChannelScopeRepository repository{
        worker, std::make_unique<IdentityProvider>("ChannelLoadScope", &worker)};
};

StoredScopes &storedScopes()
{
    static StoredScopes scopes;
    return scopes;
}

// scopeType is 1 for a whole kind and 0 for a channel. Without it, the whole-kind key, stored with
// number 0, would equal the key of channel 0.
struct PlainKey
{
    int scopeType;
    int kind;
    quint16 number;
    bool operator==(const PlainKey &other) const
    {
        return scopeType == other.scopeType && kind == other.kind && number == other.number;
    }
};

struct PlainKeyHash
{
    std::size_t operator()(const PlainKey &key) const
    {
        // The shifts keep the fields in separate bits for the small values used here: {0, 3, 7}
        // packs to 3 * 2^20 + 7 = 3145735.
        return std::hash<std::uint64_t>()((std::uint64_t(key.scopeType) << 40) ^
                                          (std::uint64_t(key.kind) << 20) ^ key.number);
    }
};

struct PlainScopes
{
    PlainScopes()
    {
        for (int kind = 0; kind < Kinds; ++kind) {
            records.emplace(PlainKey{1, kind, 0}, std::make_shared<int>(kind));
            for (int number = 0; number < ChannelsPerKind; ++number)
                records.emplace(PlainKey{0, kind, static_cast<quint16>(number)},
                                std::make_shared<int>(number));
        }
    }
    std::shared_mutex lock;
    std::unordered_map<PlainKey, std::shared_ptr<int>, PlainKeyHash> records;
};

void RecallScopeLookup_Baseline(benchmark::State &state)
{
    // One map serves all the threads. Its static initialisation runs once, and after that it is
    // only read, so shared locks are enough.
    static PlainScopes scopes;
    for (auto _ : state) {
        for (int n = 0; n < LookupsPerThread; ++n) {
            const Lookup lookup = lookupAt(n + state.thread_index());
            std::shared_lock guard(scopes.lock);
            const auto found = scopes.records.find(
                lookup.wholeKind ? PlainKey{1, lookup.kind, 0} : PlainKey{0, lookup.kind, lookup.number});
            const std::weak_ptr<int> record = found == scopes.records.end() ? nullptr : found->second;
            benchmark::DoNotOptimize(record);
        }
    }
}

void RecallScopeLookup_Repository(benchmark::State &state)
{
    // The first call builds the fixture, so it stays ahead of the timed loop.
    auto &repository = storedScopes().repository;
    for (auto _ : state) {
        for (int n = 0; n < LookupsPerThread; ++n) {
            const Lookup lookup = lookupAt(n + state.thread_index());
            const auto found = lookup.wholeKind ? repository.channelTypeScope(lookup.kind)
                                                : repository.channelScope(lookup.kind, lookup.number);
            benchmark::DoNotOptimize(found);
        }
    }
}

} // namespace

// Wall-clock time is reported because the threads work at the same time.
BENCHMARK(RecallScopeLookup_Baseline)->Name("RecallScopeLookup/Baseline")->Threads(Threads)->UseRealTime();
BENCHMARK(RecallScopeLookup_Repository)
    ->Name("RecallScopeLookup/Repository")
    ->Threads(Threads)
    ->UseRealTime();

PELMORA_BENCHMARK_MAIN()
