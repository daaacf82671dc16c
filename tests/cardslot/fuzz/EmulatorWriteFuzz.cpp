// The emulator's write with the input as the host's bytes, for each emulated card family; rack
// changes are mixed in for the MADI card.

#include "tests/cardslot/WrexaTestDoubles.h"
#include "tests/cardslot/fuzz/FuzzInput.h"

#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"

using namespace Tervane::Wrexa;
using namespace WrexaTest;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first input byte modulo 7 indexes this table, so the divisor must follow its length.
    static const int CardTypes[] = {20, 24, 36, 25, 29, 28, 0};
    WrexaFuzz::FuzzInput input(data, size);
    auto logger = std::make_shared<RecordingLogger>();
    Emulation::WrexaEmulator emulator(1, 2, logger);
    emulator.setEmulatedCardType(CardTypes[input.byte() % 7]);
    auto connection = emulator.connection();
    std::vector<uint8_t> received(4096);
    while (!input.empty()) {
        // The action byte does two jobs. F0 and F1 change the rack before the write, and the low
        // bit asks for a read after it, so F1 always reads and F0 never does. Other values only
        // write, and read when odd.
        const uint8_t action = input.byte();
        if (action == 0xF0)
            emulator.setEmulationRackType(input.byte() % 8);
        else if (action == 0xF1)
            emulator.setEmulationRackCardType(input.byte(), input.byte() % 16);
        const std::vector<uint8_t> chunk = input.chunk();
        // An empty chunk still produces a write, of size zero.
        connection->write(chunk.data(), int64_t(chunk.size()));
        if (action & 1)
            connection->read(received.data(), int64_t(received.size()));
        logger->entries.clear();
    }
    return 0;
}
