/*
 * Collects messages as numbered frames in one block of bytes and hands the block to the connection
 * on flush. The numbering runs on across blocks.
 */
#include "engine/link/DefaultEngineSendBuffer.h"

#include "engine/link/IEngineConnection.h"

namespace Orvenna::Engine {

DefaultEngineSendBuffer::DefaultEngineSendBuffer(std::shared_ptr<IEngineConnection> connection)
    : m_connection(std::move(connection))
{
    // canAppend() tests the size before a frame is added, so the last frame may carry the block
    // past BlockLimit; the extra room covers one such frame.
    m_output.reserve(BlockLimit + EMS::EngineMessage::HeaderSize + EMS::EngineMessage::MaximumPayloadSize +
                     4);
}

bool DefaultEngineSendBuffer::canAppend() const
{
    return m_output.size() < BlockLimit;
}

std::chrono::milliseconds DefaultEngineSendBuffer::sendInterval() const
{
    return m_interval;
}

quint16 DefaultEngineSendBuffer::sequence() const
{
    return m_sequence;
}

void DefaultEngineSendBuffer::setSequence(quint16 sequence)
{
    m_sequence = sequence;
}

quint16 DefaultEngineSendBuffer::append(const EMS::EngineMessage &message)
{
    // 0 is never used: 65535 is followed by 1.
    ++m_sequence;
    if (m_sequence == 0)
        m_sequence = 1;
    m_output += message.toFrame(m_sequence);
    return m_sequence;
}

void DefaultEngineSendBuffer::flush()
{
    // The interval is never shortened again.
    if (m_output.size() > LargeBlock)
        m_interval = std::chrono::milliseconds(10);
    m_connection->send(m_output);
    m_output.resize(0);
}

} // namespace Orvenna::Engine
