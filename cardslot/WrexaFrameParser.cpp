#include "cardslot/WrexaFrameParser.h"

#include "cardslot/IWrexaMessageHandler.h"
#include "cardslot/WrexaMessage.h"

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

// Sums of the buffer's leading bytes, built once garbage shows up: resynchronising byte by byte
// then costs one subtraction per candidate instead of a sum over up to 255 bytes.
class PrefixSums
{
public:
    bool ready() const { return !m_sums.empty(); }
    // Sums of the bytes from `from` to the end of the buffer.
    void build(const std::vector<uint8_t> &buffer, size_t from)
    {
        const uint8_t *bytes = buffer.data() + from;
        const size_t count = buffer.size() - from;
        m_from = from;
        m_sums.resize(count + 1);
        uint8_t *sums = m_sums.data();
        uint8_t sum = 0;
        sums[0] = 0;
        for (size_t i = 0; i < count; ++i) {
            sum = uint8_t(sum + bytes[i]);
            sums[i + 1] = sum;
        }
    }
    uint8_t sum(size_t from, size_t count) const
    {
        return uint8_t(m_sums[from - m_from + count] - m_sums[from - m_from]);
    }

private:
    size_t m_from = 0;
    std::vector<uint8_t> m_sums;
};

} // namespace

void parseWrexaFrames(std::vector<uint8_t> &buffer, IWrexaMessageHandler &handler)
{
    std::vector<uint8_t> invalid;
    PrefixSums prefixSums;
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
        const uint8_t sum = prefixSums.ready() ? prefixSums.sum(position, length) : sumOf(front, length);
        if (sum == front[length]) {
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
        if (!prefixSums.ready())
            prefixSums.build(buffer, position);
        ++position;
    }
    buffer.erase(buffer.begin(), buffer.begin() + std::ptrdiff_t(position));
    if (!invalid.empty())
        handler.handleInvalidData(invalid);
}

} // namespace Tervane::Wrexa
