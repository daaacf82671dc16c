#include "SerialMessageParser.h"

#include <vector>

namespace Orvenna::Worksurface {

namespace {

constexpr int minimumFrameSize = 4;
constexpr int maximumFrameSize = 26;

bool frameIsValid(const uint8_t *frame, int size)
{
    if (frame[1] >= SerialMessage::Invalid)
        return false;
    uint8_t sum = 0;
    for (int i = 0; i < size - 1; ++i)
        sum = uint8_t(sum + frame[i]);
    return sum == frame[size - 1];
}

} // namespace

void SerialMessageParser::parse(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    QByteArray discarded;
    std::vector<SerialMessage> messages;
    const auto *data = reinterpret_cast<const uint8_t *>(m_buffer.constData());
    const int size = m_buffer.size();
    int position = 0;
    while (size - position >= minimumFrameSize) {
        const int frameSize = data[position] + 1;
        const bool sizeFits = frameSize >= minimumFrameSize && frameSize <= maximumFrameSize;
        if (sizeFits && size - position < frameSize)
            break;
        if (!sizeFits || !frameIsValid(data + position, frameSize)) {
            discarded.append(char(data[position]));
            ++position;
            continue;
        }
        const uint8_t type = data[position + 1];
        messages.emplace_back(
            SerialMessage(type, data[position + 2],
                          std::vector<uint8_t>(data + position + 3, data + position + frameSize - 1),
                          type == SerialMessage::Echo));
        position += frameSize;
    }
    m_buffer.remove(0, position);
    // Delivered after the buffer is settled, so that a receiver may clear or parse again.
    for (const SerialMessage &message : messages)
        messageReceived(message);
    if (!discarded.isEmpty())
        invalidDataReceived(discarded);
}

} // namespace Orvenna::Worksurface
