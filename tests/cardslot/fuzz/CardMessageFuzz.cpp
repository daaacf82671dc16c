// The card family chosen by the first byte receives the input as link messages (type, device id and
// data from each chunk) or card status data, with a processing pass 50 ms later after each one.

#include "tests/cardslot/FamilyListeners.h"
#include "tests/cardslot/RecordingSlotListener.h"
#include "tests/cardslot/fuzz/FuzzInput.h"

#include "cardslot/cards/GenericWrexaCard.h"
#include "cardslot/cards/QuennetControlMessageParser.h"
#include "cardslot/cards/WrexaAesCard.h"
#include "cardslot/cards/WrexaAmmCard.h"
#include "cardslot/cards/WrexaAvbCard.h"
#include "cardslot/cards/WrexaDante6496Card.h"
#include "cardslot/cards/WrexaKlangCard.h"
#include "cardslot/cards/WrexaMadiCard.h"
#include "cardslot/cards/WrexaMicCard.h"
#include "cardslot/cards/WrexaOptocoreCard.h"
#include "cardslot/cards/WrexaOptocoreCardInitializer.h"
#include "cardslot/cards/WrexaPellionCard.h"
#include "cardslot/cards/WrexaTarnakCard.h"

using namespace Tervane::Wrexa;
using namespace WrexaTest;

namespace {

// Takes the family modulo 12, so any byte selects a card: 0 to 10 have their own case and 11 falls
// to the default. A byte of 23 leaves 11 and builds the Tarnak card. Adding a family means
// changing the divisor, which also changes the card that existing inputs select.
std::shared_ptr<ILibraryWrexaCard> makeCard(uint8_t family, CardHarness &harness,
                                            const std::shared_ptr<RecordingSlotListener> &slotListener)
{
    const auto &settings = harness.settings;
    const auto &queue = harness.queue;
    const auto &logger = harness.slotLogger;
    // Built for every family, though only the MADI and Optocore cards receive it.
    auto parser = std::make_shared<QuennetControlMessageParser>(logger);
    switch (family % 12) {
    case 0:
        return std::make_shared<GenericWrexaCard>(25, 1, "", std::make_shared<GenericListener>(), settings,
                                                  queue, logger, 1);
    case 1:
        return std::make_shared<WrexaAesCard>(1, "", std::make_shared<AesListener>(), settings, queue, logger,
                                              1);
    case 2:
        return std::make_shared<WrexaAmmCard>(1, "", std::make_shared<AmmListener>(), settings, queue, logger,
                                              1);
    case 3:
        return std::make_shared<WrexaAvbCard>(1, "", std::make_shared<AvbListener>(), settings, queue, logger,
                                              1);
    case 4:
        return std::make_shared<WrexaPellionCard>(1, "", std::make_shared<PellionListener>(), settings, queue,
                                                  logger, 1);
    case 5:
        return std::make_shared<WrexaMicCard>(1, "", std::make_shared<MicListener>(), settings, queue, logger,
                                              1);
    case 6:
        return std::make_shared<WrexaDante6496Card>(1, "", std::make_shared<DanteListener>(), settings, queue,
                                                    logger, 1);
    case 7: {
        auto card = std::make_shared<WrexaMadiCard>(20, 1, "", settings, std::make_shared<MadiListener>(),
                                                    queue, logger, 1, parser);
        // Registers a chat client so that the card has a recipient for chat while messages are
        // being handled.
        card->addChatClient(std::make_shared<ChatRecorder>());
        return card;
    }
    case 8:
        return std::make_shared<WrexaKlangCard>(1, "", std::make_shared<KlangListener>(), settings, queue,
                                                logger, 1);
    case 9:
        return std::make_shared<WrexaOptocoreCard>(1, "", std::make_shared<OptocoreListener>(), settings,
                                                   queue, logger, 1, slotListener, parser);
    case 10:
        return std::make_shared<WrexaOptocoreCardInitializer>(177, "", queue, logger, [] {});
    default:
        return std::make_shared<WrexaTarnakCard>(1, "", std::make_shared<TarnakListener>(), queue, settings,
                                                 slotListener, logger, 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WrexaFuzz::FuzzInput input(data, size);
    // Declared before the listener and the card, so it is destroyed after both of these local
    // references are released.
    CardHarness harness;
    // Only rack firmware type 0 has an image, 40 bytes of value 1 at version 300; lookups of other
    // types find nothing, so both outcomes can occur.
    harness.settings->rackImages[0] = {Bytes(40, 1), 300, {}};
    // This draw comes before the one for the family, and that order is part of the input format:
    // swapping them would give saved inputs another meaning.
    harness.settings->autoRackUpdate = input.byte() % 2 == 0;
    auto slotListener = std::make_shared<RecordingSlotListener>();
    const auto card = makeCard(input.byte(), harness, slotListener);
    while (!input.empty()) {
        const bool cardStatus = input.byte() == 0x26;
        const Bytes chunk = input.chunk();
        // Status data is passed on at any length, even empty, while a message needs two bytes for
        // its type and device id. The chunk 05 01 AA BB becomes type 05, device 01 and payload AA
        // BB; a chunk of exactly two bytes gives an empty payload. Shorter message chunks are
        // dropped, but the processing pass below still runs.
        if (cardStatus) {
            card->handleCardStatus(chunk.data(), chunk.size());
        } else if (chunk.size() >= 2) {
            const Bytes payload(chunk.begin() + 2, chunk.end());
            card->handleMessage(cardMessage(chunk[0], chunk[1], payload));
        }
        // The clock moves before process, so the card sees the 50 ms as elapsed in this very pass.
        // Twenty rounds cover one second, which lets longer inputs reach slower timeouts.
        harness.clock.advanceMs(50);
        card->process();
        // The result is ignored, since this target compares no output; it looks for inputs that
        // make the card code crash or trip a sanitizer.
        harness.sent();
        // Emptied every round so that a long input does not pile up log lines.
        harness.logger->entries.clear();
    }
    return 0;
}
