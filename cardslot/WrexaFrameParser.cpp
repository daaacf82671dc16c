#include "WrexaFrameParser.h"

#include "IWrexaMessageHandler.h"
#include "WrexaMessage.h"

namespace Tervane::Wrexa {

namespace {

constexpr uint8_t NotBootLoaderReply = 0xAA;

uint8_t sumOf(const uint8_t *bytes, size_t count)
{
    unsigned sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += bytes[i];
    return uint8_t(sum);
}

} // namespace

void parseWrexaFrames(std::vector<uint8_t> &buffer, IWrexaMessageHandler &handler)
{
    std::vector<uint8_t> invalid;
    // Consumed bytes are erased once at the end, never one at a time from the front.
    size_t position = 0;
    while (buffer.size() - position > 3) {
        const uint8_t *front = buffer.data() + position;
        const size_t length = front[0];
        if (length < 3) {
            ++position;
            continue;
        }
        if (buffer.size() - position < length + 1)
            break;
        if (sumOf(front, length) == front[length]) {
            if (!invalid.empty()) {
                handler.handleInvalidData(invalid);
                invalid.clear();
                if (buffer.empty())
                    return;
                front = buffer.data() + position;
            }
            const WrexaMessage message = WrexaMessage::fromFrame(front, length);
            position += length + 1;
            handler.handleMessage(message);
            if (buffer.empty())
                return;
            continue;
        }
        if (!(front[0] == NotBootLoaderReply && invalid.empty()))
            invalid.push_back(front[0]);
        ++position;
    }
    buffer.erase(buffer.begin(), buffer.begin() + std::ptrdiff_t(position));
    if (!invalid.empty())
        handler.handleInvalidData(invalid);
}

} // namespace Tervane::Wrexa
