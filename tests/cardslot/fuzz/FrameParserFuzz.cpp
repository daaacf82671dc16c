// parseWrexaFrames over the input cut into arbitrary chunks: every delivered frame is valid, stands in
// the input in order, and its bytes parse again to the same frame with nothing invalid.

#include "tests/cardslot/fuzz/FuzzInput.h"

#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/WrexaFrameParser.h"
#include "cardslot/WrexaMessage.h"

#include <cstdlib>
#include <string>

using namespace Tervane::Wrexa;

namespace {

class CollectingHandler : public IWrexaMessageHandler
{
public:
    void handleMessage(const WrexaMessage &message) override
    {
        const std::string frame = message.serialize();
        // The serialized form has one byte more than size() reports, the trailing checksum.
        if (frame.size() != message.size() + 1 || message.size() < 3)
            std::abort();
        unsigned sum = 0;
        for (size_t i = 0; i < message.size(); ++i)
            sum += uint8_t(frame[i]);
        // The last byte must equal the sum of the others modulo 256, and the first must equal the
        // length without the checksum. For 03 1E 00 21, the sum 03 + 1E + 00 is 21 and the length
        // is 3.
        if (uint8_t(sum) != uint8_t(frame.back()) || uint8_t(frame[0]) != message.size())
            std::abort();
        frames += frame;
        ++count;
    }
    void handleInvalidData(const std::vector<uint8_t> &bytes) override
    {
        if (bytes.empty())
            std::abort();
        invalid += bytes.size();
    }

    std::string frames;
    size_t count = 0;
    size_t invalid = 0;
};

// Matches greedily from left to right and may skip input bytes, as rejected data can lie between
// frames: 1 3 is found in 1 2 3, but 3 1 is not. An empty part matches any input.
bool isSubsequence(const std::string &part, const uint8_t *data, size_t size)
{
    size_t matched = 0;
    for (size_t i = 0; i < size && matched < part.size(); ++i)
        matched += uint8_t(part[matched]) == data[i] ? 1 : 0;
    return matched == part.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WrexaFuzz::FuzzInput input(data, size);
    std::vector<uint8_t> stream;
    std::vector<uint8_t> buffer;
    CollectingHandler handler;
    while (!input.empty()) {
        const std::vector<uint8_t> chunk = input.chunk();
        stream.insert(stream.end(), chunk.begin(), chunk.end());
        buffer.insert(buffer.end(), chunk.begin(), chunk.end());
        parseWrexaFrames(buffer, handler);
        // The length byte allows at most 255 bytes plus the checksum, so an unfinished frame can
        // hold back no more than 255.
        if (buffer.size() > 255)
            std::abort();
    }
    // The total may fall short of the input, because an unfinished frame can remain in the buffer,
    // but must not exceed it.
    if (handler.frames.size() + handler.invalid > stream.size())
        std::abort();
    if (!isSubsequence(handler.frames, stream.data(), stream.size()))
        std::abort();

    // Holds the delivered frames without the rejected bytes, so the second parse must leave
    // nothing over.
    std::vector<uint8_t> again(handler.frames.begin(), handler.frames.end());
    CollectingHandler reparsed;
    parseWrexaFrames(again, reparsed);
    if (reparsed.frames != handler.frames || reparsed.invalid != 0 || !again.empty())
        std::abort();
    return 0;
}
