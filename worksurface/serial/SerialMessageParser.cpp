#include "serial/SerialMessageParser.h"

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
    // A receiver that parses again while its message is delivered: the running parse takes the bytes.
    if (m_parsing)
        return;
    m_parsing = true;
    QByteArray discarded;
    int position = 0;
    // Discarded bytes are taken in runs, one append per run.
    int runStart = -1;
    const auto endRun = [&] {
        if (runStart >= 0)
            discarded.append(m_buffer.constData() + runStart, position - runStart);
        runStart = -1;
    };
    while (m_buffer.size() - position >= minimumFrameSize) {
        const uint8_t *frame = reinterpret_cast<const uint8_t *>(m_buffer.constData()) + position;
        const int frameSize = frame[0] + 1;
        const bool sizeFits = frameSize >= minimumFrameSize && frameSize <= maximumFrameSize;
        if (sizeFits && m_buffer.size() - position < frameSize)
            break;
        if (!sizeFits || !frameIsValid(frame, frameSize)) {
            if (runStart < 0)
                runStart = position;
            ++position;
            continue;
        }
        endRun();
        position += frameSize;
        messageReceived(SerialMessage(frame[1], frame[2],
                                      std::vector<uint8_t>(frame + 3, frame + frameSize - 1),
                                      frame[1] == SerialMessage::Echo));
        if (m_cleared) {
            m_cleared = false;
            position = 0;
        }
    }
    endRun();
    m_buffer.remove(0, position);
    m_parsing = false;
    if (!discarded.isEmpty())
        invalidDataReceived(discarded);
}

void SerialMessageParser::clear()
{
    m_buffer.clear();
    m_cleared = m_parsing;
}

} // namespace Orvenna::Worksurface
