// The Tiva updater reading the input as its boot loader's byte stream, with time passing between
// the chunks; a finished updater is replaced by a new one, as the slot does.

#include "tests/cardslot/WrexaTestDoubles.h"
#include "tests/cardslot/fuzz/FuzzInput.h"

#include "cardslot/WrexaSlotLogger.h"
#include "cardslot/updaters/IWrexaCardUpdaterListener.h"
#include "cardslot/updaters/WrexaCardTivaUpdater.h"

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

// It only raises a flag, so the loop can replace the updater once process() has returned, instead
// of destroying it inside one of its own callbacks.
class RestartingListener : public IWrexaCardUpdaterListener
{
public:
    void onCardReady() override { done = true; }
    void onUpdateAborted() override { done = true; }
    void onUpdateStarted() override {}
    void onUpdateFinished(bool) override {}
    void onUpdateProgress(uint8_t) override {}
    void onUpdateError(UpdaterErrorReason) override {}

    bool done = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WrexaFuzz::FuzzInput input(data, size);
    FakeClock clock;
    auto connection = std::make_shared<ScriptedConnection>();
    auto logger = std::make_shared<RecordingLogger>();
    auto settings = std::make_shared<RecordingSettings>();
    // The first byte sizes the firmware image from 1 to 2041 bytes, so it is never empty; a byte
    // of 2 gives 17.
    settings->images[{0, 0}] = {Bytes(size_t(input.byte()) * 8 + 1, 0x5A)};
    auto slotLogger = std::make_shared<WrexaSlotLogger>(1, logger);
    RestartingListener listener;
    // An exhausted input reads as 0, so the shortest inputs start in BootLoader.
    const auto state = input.byte() & 1 ? TivaUpdaterState::UpdateRequested : TivaUpdaterState::BootLoader;
    auto updater =
        std::make_unique<WrexaCardTivaUpdater>(settings, connection, slotLogger, &listener, 0, state);
    while (!input.empty()) {
        // Each pass moves the clock 0 to 5100 ms. Reading this byte also shortens the input, so
        // the loop ends.
        clock.advanceMs(int64_t(input.byte()) * 20);
        connection->reply(input.chunk());
        updater->process();
        if (listener.done) {
            listener.done = false;
            // The new updater is built before the assignment destroys the old one, and it starts
            // in BootLoader whatever state the first was given.
            updater = std::make_unique<WrexaCardTivaUpdater>(settings, connection, slotLogger, &listener, 0,
                                                             TivaUpdaterState::BootLoader);
        }
        // Nothing reads these recordings; clearing them keeps memory from growing with the input.
        connection->writes.clear();
        logger->entries.clear();
    }
    return 0;
}
