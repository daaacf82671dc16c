// A slot whose far end answers the probe, reports the card family chosen by the first byte and then
// replies with the input, one chunk per pass 50 ms apart.

#include "tests/cardslot/WrexaSlotFixture.h"
#include "tests/cardslot/fuzz/CreatingSlotListener.h"
#include "tests/cardslot/fuzz/FuzzInput.h"

using namespace Tervane::Wrexa;
using namespace WrexaTest;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int CardTypes[] = {20, 24, 21, 23, 25, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 0};
    WrexaFuzz::FuzzInput input(data, size);
    FakeClock clock;
    auto settings = std::make_shared<RecordingSettings>();
    auto logger = std::make_shared<RecordingLogger>();
    auto connection = std::make_shared<ScriptedConnection>(1);
    auto listener = std::make_shared<WrexaFuzz::CreatingSlotListener>();
    const int cardType = CardTypes[input.byte() % 16];
    settings->images[{cardType, 0}] = {Bytes(100, 1)};
    settings->images[{cardType, 1}] = {Bytes(300, 2)};
    WrexaInterface wrexa(settings, logger);
    auto slot = wrexa.createWrexaSlot(connection, listener);
    auto pass = [&] {
        clock.advanceMs(50);
        wrexa.processWrexaEvents();
    };
    pass();
    connection->reply({0xAA});
    pass();
    connection->reply(statusReply(cardType));
    pass();
    // The Optocore initializer hands over at the next status reply.
    connection->reply(statusReply(cardType));
    pass();
    while (!input.empty()) {
        const uint8_t action = input.byte();
        if (action == 0xF0)
            slot->startUpdate(input.byte() & 1);
        else if (action == 0xF1)
            slot->disconnectCard();
        else if (action == 0xF2)
            slot->restartCard();
        connection->reply(input.chunk());
        pass();
        connection->writes.clear();
        logger->entries.clear();
        listener->events.clear();
    }
    return 0;
}
