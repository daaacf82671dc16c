// Two card slots driven by one interface every 50 ms: an emulated MADI card with a full stage rack
// and an emulated KLANG card, against parseWrexaFrames alone over the bytes the same run sent both
// ways, chunk for chunk.

#include "bench/BenchSmoke.h"
#include "tests/cardslot/RecordingSlotListener.h"
#include "tests/cardslot/WrexaTestDoubles.h"

#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/WrexaFrameParser.h"
#include "cardslot/WrexaInterface.h"
#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"

#include <memory>
#include <vector>

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

// At 50 ms a pass, 10000 passes stand for 500 seconds of console time, and the 50 of smoke mode
// for 2.5 seconds.
int passCount()
{
    return Bench::sized(10000, 50);
}

// Reports each level as disabled and drops the text, which keeps log output out of the measured
// time.
class QuietLogger : public IWrexaLogger
{
public:
    bool isEnabled(int) const override { return false; }
    void log(int, uint8_t, const std::string &) override {}
};

// Creates the cards as the program's slot listener does, without recording the status replies that
// come every second.
class HostSlotListener : public RecordingSlotListener
{
public:
    void cardStatusReceived(uint8_t, uint32_t, uint8_t, const std::string &) override {}
    void statusFlagReceived(int) override {}
};

// Passes everything on to the emulated card and, when asked, keeps what went each way.
class RecordedConnection : public IWrexaConnection
{
public:
    explicit RecordedConnection(std::shared_ptr<IWrexaConnection> farEnd) : m_farEnd(std::move(farEnd)) {}

    void clearReceiveBuffer() override { m_farEnd->clearReceiveBuffer(); }
    uint8_t slotNumber() const override { return m_farEnd->slotNumber(); }
    int64_t bytesAvailable() const override { return m_farEnd->bytesAvailable(); }
    int64_t read(uint8_t *buffer, int64_t max) override
    {
        const int64_t count = m_farEnd->read(buffer, max);
        // A read that returns zero or less leaves no chunk, but its result still reaches the
        // caller unchanged.
        if (recording && count > 0)
            received.emplace_back(buffer, buffer + count);
        return count;
    }
    int64_t write(const uint8_t *data, int64_t size) override
    {
        // Copies the data before passing it on and keeps the whole size offered, whatever the far
        // end returns.
        if (recording)
            sent.emplace_back(data, data + size);
        return m_farEnd->write(data, size);
    }

    // Off at first, so that the start-up passes in the constructor of EmulatedSlots are not kept.
    bool recording = false;
    std::vector<Bytes> sent;
    std::vector<Bytes> received;

private:
    std::shared_ptr<IWrexaConnection> m_farEnd;
};

// The console's two slots with their cards found and the rack reported; recorded, the slots reach
// their emulators through a connection that keeps the bytes.
class EmulatedSlots
{
public:
    explicit EmulatedSlots(bool recorded)
        : m_wrexa(std::make_shared<RecordingSettings>(), std::make_shared<QuietLogger>())
    {
        const int cardTypes[] = {20, 36};
        for (int slot = 0; slot < 2; ++slot) {
            auto emulator =
                std::make_unique<Emulation::WrexaEmulator>(slot, 2, std::make_shared<QuietLogger>());
            emulator->setEmulatedCardType(cardTypes[slot]);
            m_listeners.push_back(std::make_shared<HostSlotListener>());
            std::shared_ptr<IWrexaConnection> connection = emulator->connection();
            if (recorded) {
                // The recorder wraps the emulator's own connection, and the slot is then given the
                // recorder. It is also kept in connections, where the baseline switches it on and
                // later reads it.
                connections.push_back(std::make_shared<RecordedConnection>(emulator->connection()));
                connection = connections.back();
            }
            m_slots.push_back(m_wrexa.createWrexaSlot(connection, m_listeners.back()));
            m_emulators.push_back(std::move(emulator));
        }
        // The rack belongs to the MADI card in slot 0. Its rack slots 0 to 13 are all filled
        // before the first pass, so the rack is complete when the card is found.
        m_emulators[0]->setEmulationRackType(3);
        for (int rackSlot = 0; rackSlot < 14; ++rackSlot)
            m_emulators[0]->setEmulationRackCardType(2, rackSlot);
        // Sixty passes are 3 seconds of fake time, in which the cards are detected and the rack is
        // reported. Callers therefore start from settled slots.
        run(60);
    }

    void run(int passes)
    {
        for (int i = 0; i < passes; ++i) {
            // Time moves before the events are processed, so each pass sees a clock 50 ms later
            // than the one before.
            m_clock.advanceMs(50);
            m_wrexa.processWrexaEvents();
            // Empties the recorded events on passes 0, 100, 200 and so on. Otherwise the lists
            // would grow through all 10000 passes and their memory would weigh on the result.
            if (i % 100 == 0) {
                for (const auto &listener : m_listeners)
                    listener->events.clear();
            }
        }
    }

    std::vector<std::shared_ptr<RecordedConnection>> connections;

private:
    // Declared first, so it is built before the interface, the emulators and the slots and
    // destroyed after them.
    FakeClock m_clock;
    WrexaInterface m_wrexa;
    std::vector<std::unique_ptr<Emulation::WrexaEmulator>> m_emulators;
    std::vector<std::shared_ptr<HostSlotListener>> m_listeners;
    std::vector<std::shared_ptr<IWrexaSlot>> m_slots;
};

class CountingHandler : public IWrexaMessageHandler
{
public:
    void handleMessage(const WrexaMessage &message) override { bytes += message.size(); }
    void handleInvalidData(const std::vector<uint8_t> &invalid) override { bytes += invalid.size(); }

    size_t bytes = 0;
};

void SlotPassBaseline(benchmark::State &state)
{
    // Ends up with four lists: sent and received for slot 0, then the same for slot 1. They are
    // copies, so the slots can be destroyed at the end of the block, before the timing starts.
    std::vector<std::vector<Bytes>> directions;
    {
        EmulatedSlots slots(true);
        for (const auto &connection : slots.connections)
            connection->recording = true;
        slots.run(passCount());
        for (const auto &connection : slots.connections) {
            directions.push_back(connection->sent);
            directions.push_back(connection->received);
        }
    }
    for (auto _ : state) {
        CountingHandler handler;
        for (const std::vector<Bytes> &chunks : directions) {
            // A fresh buffer for each direction, so that an unfinished frame at the end of one
            // cannot run into the start of the next.
            Bytes buffer;
            for (const Bytes &chunk : chunks) {
                buffer.insert(buffer.end(), chunk.begin(), chunk.end());
                parseWrexaFrames(buffer, handler);
            }
        }
        benchmark::DoNotOptimize(handler.bytes);
    }
    // One item is one pass over both slots, here and in SlotPassSlots, so the two rates can be
    // compared directly.
    state.SetItemsProcessed(int64_t(state.iterations()) * passCount());
}

void SlotPassSlots(benchmark::State &state)
{
    for (auto _ : state) {
        // Building the slots includes their 60 start-up passes, which must not count. Each
        // iteration gets new slots and so starts from the same state.
        state.PauseTiming();
        auto slots = std::make_unique<EmulatedSlots>(false);
        state.ResumeTiming();
        slots->run(passCount());
        state.PauseTiming();
        // Destroyed by hand while the clock is paused; left to the end of the scope, it would be
        // timed.
        slots.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * passCount());
}

} // namespace

BENCHMARK(SlotPassBaseline)->Name("SlotPass/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(SlotPassSlots)->Name("SlotPass/Slots")->Unit(benchmark::kMicrosecond);

PELMORA_BENCHMARK_MAIN();
