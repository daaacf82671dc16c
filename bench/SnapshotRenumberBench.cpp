// Renumbering 1,000 snapshots: room made at number 1 for a new snapshot, which is then removed again.
#include "tests/recall/RecallTestRecords.h"

#include "recall/snapshots/SnapshotContext.h"
#include "recall/snapshots/SnapshotDataList.h"

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

namespace {

// Times shifting a run of snapshot numbers up by one and back again, first on bare records and
// then through SnapshotDataList. Both start from records numbered 1 to 1000 and have to end an
// iteration as they began it, since the next one continues from that state.
constexpr int SnapshotCount = 1000;

std::vector<std::shared_ptr<RecallTest::SnapshotRecord>> numberedRecords()
{
    std::vector<std::shared_ptr<RecallTest::SnapshotRecord>> records;
    for (int number = 1; number <= SnapshotCount; ++number)
        records.push_back(std::make_shared<RecallTest::SnapshotRecord>(quint64(number), quint16(number)));
    return records;
}

void RenumberingBaseline(benchmark::State &state)
{
    const auto records = numberedRecords();
    for (auto _ : state) {
        // Highest first, so no two records share a number on the way: 1000 becomes 1001 before 999
        // becomes 1000. The way back runs lowest first for the same reason.
        for (auto record = records.rbegin(); record != records.rend(); ++record)
            (*record)->setNumber(quint16((*record)->number() + 1));
        for (const auto &record : records)
            record->setNumber(quint16(record->number() - 1));
    }
    benchmark::DoNotOptimize(records.front()->number());
}

void RenumberingSnapshotDataList(benchmark::State &state)
{
    const auto records = numberedRecords();
    OrvennaCore::SnapshotDataList list;
    for (const auto &record : records)
        list.add(std::make_unique<OrvennaCore::SnapshotContext>(record));
    // Ids 1 to 1000 belong to the records above, so new snapshots start at 1001.
    quint64 nextId = SnapshotCount + 1;
    for (auto _ : state) {
        list.makeRoom(1);
        list.add(std::make_unique<OrvennaCore::SnapshotContext>(
            std::make_shared<RecallTest::SnapshotRecord>(nextId++, quint16(1))));
        list.remove(1);
    }
    // The list's contexts share these record objects, so the first record shows whether its number
    // went from 1 to 2 and back.
    if (records.front()->number() != 1 || list.count() != SnapshotCount)
        state.SkipWithError("the numbering did not come back to 1 .. 1000");
}

} // namespace

BENCHMARK(RenumberingBaseline)->Name("Renumbering/Baseline");
BENCHMARK(RenumberingSnapshotDataList)->Name("Renumbering/SnapshotDataList");

PELMORA_BENCHMARK_MAIN()
