// Arbitrary bytes through the QuennetControl parser: a message it accepts is the received words up
// to the checksum and parses again to itself.

#include "cardslot/IWrexaLogger.h"
#include "cardslot/WrexaSlotLogger.h"
#include "cardslot/cards/QuennetControlMessageParser.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class SilentLogger : public Tervane::Wrexa::IWrexaLogger
{
public:
    bool isEnabled(int level) const override { return level >= 3; }
    void log(int, uint8_t, const std::string &) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Tervane::Wrexa::QuennetControlMessageParser parser(
        std::make_shared<Tervane::Wrexa::WrexaSlotLogger>(0, std::make_shared<SilentLogger>()));
    const Tervane::Wrexa::QuennetControlMessage message = parser.parse(data, size);
    if (!message.isValid())
        return 0;
    const std::string bytes = message.toBytes();
    if (bytes.size() > size || std::memcmp(bytes.data(), data, bytes.size()) != 0)
        std::abort();
    const auto again = parser.parse(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    if (!again.isValid() || again.toBytes() != bytes || again.type() != message.type() ||
        again.socket() != message.socket())
        std::abort();
    return 0;
}
