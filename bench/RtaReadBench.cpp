// The real-time analyser behind the equaliser curves: every band of both spectrum analysers read once
// per frame, through the combined RTA model and, as the baseline, from the core band meters directly.
#include "ui/channels/meters/Meter.h"
#include "ui/channels/meters/SpectrumAnalyzer.h"
#include "ui/io/RtaSpectrumAnalyserModel.h"

#include "model/meters/Meter.h"

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int BandCount = 32;

struct Analysers
{
    Analysers()
    {
        QList<UserInterface::IMeter *> leftBands;
        QList<UserInterface::IMeter *> rightBands;
        for (int band = 0; band < BandCount; ++band) {
            left.push_back(std::make_shared<OrvennaCore::Meter>(quint64(band + 1)));
            right.push_back(std::make_shared<OrvennaCore::Meter>(quint64(BandCount + band + 1)));
            left.back()->setValue(uchar(band * 7));
            right.back()->setValue(uchar(255 - band * 7));
            leftBands.append(new UserInterface::Meter(left.back(), &owner));
            rightBands.append(new UserInterface::Meter(right.back(), &owner));
        }
        leftModel = new UserInterface::SpectrumAnalyzer(nullptr, leftBands, &owner);
        rightModel = new UserInterface::SpectrumAnalyzer(nullptr, rightBands, &owner);
        rta = std::make_unique<Orvenna::UI::RtaSpectrumAnalyserModel>(leftModel, rightModel);
    }

    // A new level for one band pair per frame, as the meter tick brings.
    void tick(int frame)
    {
        const int band = frame % BandCount;
        left[std::size_t(band)]->setValue(uchar(frame));
        right[std::size_t(band)]->setValue(uchar(frame >> 3));
    }

    QObject owner;
    std::vector<std::shared_ptr<OrvennaCore::Meter>> left;
    std::vector<std::shared_ptr<OrvennaCore::Meter>> right;
    UserInterface::SpectrumAnalyzer *leftModel = nullptr;
    UserInterface::SpectrumAnalyzer *rightModel = nullptr;
    std::unique_ptr<Orvenna::UI::RtaSpectrumAnalyserModel> rta;
};

int frameCount()
{
    return Bench::sized(100000, 1);
}

// Every band of every frame read by bandValue, after the frame's meter tick.
template <typename BandValue>
void readFrames(benchmark::State &state, Analysers &analysers, BandValue bandValue)
{
    const int frames = frameCount();
    for (auto _ : state) {
        float sum = 0;
        for (int frame = 0; frame < frames; ++frame) {
            analysers.tick(frame);
            for (int band = 0; band < BandCount; ++band)
                sum += bandValue(band);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * frames * BandCount);
}

void RtaReads_Baseline(benchmark::State &state)
{
    Analysers analysers;
    readFrames(state, analysers, [&](int band) {
        return float(std::max(analysers.left[std::size_t(band)]->value(),
                              analysers.right[std::size_t(band)]->value()));
    });
}

// The band wrappers read directly: what the model adds over them.
void RtaReads_BandWrappers(benchmark::State &state)
{
    Analysers analysers;
    readFrames(state, analysers, [&](int band) {
        return float(std::max(analysers.leftModel->itemAt(band)->value(),
                              analysers.rightModel->itemAt(band)->value()));
    });
}

void RtaReads_Model(benchmark::State &state)
{
    Analysers analysers;
    readFrames(state, analysers, [&](int band) { return analysers.rta->valueAt(band); });
}

} // namespace

BENCHMARK(RtaReads_Baseline)->Name("RtaReads/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(RtaReads_BandWrappers)->Name("RtaReads/BandWrappers")->Unit(benchmark::kMillisecond);
BENCHMARK(RtaReads_Model)->Name("RtaReads/Model")->Unit(benchmark::kMillisecond);

PELMORA_BENCHMARK_MAIN();
