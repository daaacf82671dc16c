// Cost of a channel preset's round trip: the writers over a full input channel, its compact text,
// the serializer tree of a stored preset and the channel copy from it onto another input, against
// the live copy of the same channel and a parse and write of the same text.

#include "tests/support/ConsoleAssembly.h"

#include "assembly/console/IConsole.h"
#include "assembly/presets/Preset.h"
#include "assembly/session/ISession.h"
#include "database/tables/SqlSocketInfo.h"
#include "model/channels/IAudioReceiver.h"
#include "model/channels/IInputChannel.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/repositories/IPresetRepository.h"
#include "pluginhost/serializers/InputChannelSerializer.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include "bench/BenchSmoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Orvenna::Core;

// One preset row kept in memory: the database's part is not measured here.
class OneRowRepository : public IPresetRepository
{
public:
    // Replaces the one row and drops the header. The id returned is the one presetData answers to,
    // and the one the benchmark gives its Preset.
    qint64 insertPreset(const PresetHeader &, const QByteArray &data) override
    {
        m_data = data;
        return 1;
    }
    void removePreset(qint64) override {}
    // Lists id 1 with an empty header even before anything is inserted; presetData then returns an
    // empty array for it.
    std::map<qint64, PresetHeader> presets() const override { return {{1, {}}}; }
    QByteArray presetData(qint64 id) const override { return id == 1 ? m_data : QByteArray(); }
    bool updatePreset(qint64, const PresetHeader &) override { return true; }

private:
    QByteArray m_data;
};

// A console whose input 1 is routed to a local input with stored socket information.
class PresetBenchConsole
{
public:
    PresetBenchConsole()
    {
        session = assembly.consoleFactory.createConsole(&owner)->session();
        assembly.state.applySessionDefaults();
        for (const auto &entry : assembly.channels.registry->senderSockets()) {
            // The registry holds weak entries, so one may have expired. The first live sender of
            // socket type 2 is taken and the loop stops; if there is none, input 1 stays unrouted.
            const auto sender = entry.lock();
            if (sender && sender->socketType() == 2) {
                // The hardware and socket numbers come from the sender itself, so the stored
                // information names the same socket that input 1 is routed to.
                m_info = std::make_shared<OrvennaDatabase::SqlSocketInfo>(
                    1, 1, 1, 1, 2, sender->hardwareNumber(), sender->socketNumber(), 0, 2, 1, 1, 2, 0);
                sender->setSocketInfo(m_info);
                source()->receiver()->leftSocket().lock()->routeTo(sender);
                break;
            }
        }
        source()->setName(QStringLiteral("Kick In"));
        source()->setFaderGain(-7.5f);
    }

    OrvennaCore::IInputChannel *source() const { return session->inputChannels().at(0); }
    OrvennaCore::IInputChannel *target() const { return session->inputChannels().at(1); }

    TestSupport::ConsoleAssembly assembly;
    QObject owner;
    OrvennaCore::ISession *session = nullptr;

private:
    std::shared_ptr<OrvennaDatabase::SqlSocketInfo> m_info;
};

// Built on the first call, which comes from a benchmark and so after main has created the
// application object. Both benchmarks share it, so the second finds the target input as the first
// left it.
PresetBenchConsole &console()
{
    static PresetBenchConsole instance;
    return instance;
}

void PresetRoundTripBaseline(benchmark::State &state)
{
    PresetBenchConsole &c = console();
    // Made once outside the loop: the baseline times the parse and write of this text, not the
    // serializer that produces it.
    const QByteArray text =
        QJsonDocument(InputChannelSerializer::toJson(*c.source())).toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        c.target()->copyFrom(c.source(), ChannelCopyProperties::forInputChannel(), nullptr);
        benchmark::DoNotOptimize(QJsonDocument::fromJson(text).toJson(QJsonDocument::Compact));
    }
    state.counters["bytes"] = text.size();
}

void PresetRoundTripSerializers(benchmark::State &state)
{
    PresetBenchConsole &c = console();
    auto repository = std::make_shared<OneRowRepository>();
    // Created while the repository is still empty. Its id 1 matches the row that the loop stores.
    const Preset preset(1, 0, ChannelPresetType, 0, 0, "Kick", "Drums", "", repository, nullptr,
                        c.assembly.channels.registry);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text =
            QJsonDocument(InputChannelSerializer::toJson(*c.source())).toJson(QJsonDocument::Compact);
        // Must come before createSerializer: the preset is given no text of its own, just the
        // repository to get it from.
        repository->insertPreset({}, text);
        // Owned by this iteration; copyFrom borrows the plain pointer. Building and freeing the
        // tree are therefore both part of the measured time.
        const std::unique_ptr<ICopyableChannel> serializer = preset.createSerializer();
        c.target()->copyFrom(serializer.get(), ChannelCopyProperties::forInputChannel(), nullptr);
        bytes = text.size();
    }
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(PresetRoundTripBaseline)->Name("PresetRoundTrip/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(PresetRoundTripSerializers)->Name("PresetRoundTrip/Serializers")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Has to exist before the benchmarks run, since the first of them builds the shared console
    // with its QObjects.
    QCoreApplication app(argc, argv);
    return Bench::runBenchmarks(argc, argv);
}
