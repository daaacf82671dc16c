/*
 * Queues messages for one card and writes them in batches, holding back once 512 or more bytes are
 * unacknowledged. Enqueue only stores; flush writes and raises the count of bytes in flight, and
 * acknowledge sets it back to zero, whatever its size. Repeated checksum errors empty the queue
 * and send a run of zeros.
 */
#include "cardslot/DefaultWrexaMessageQueue.h"

#include "cardslot/IWrexaConnection.h"
#include "cardslot/WrexaSlotLogger.h"

#include <string>
#include <vector>

namespace Tervane::Wrexa {

DefaultWrexaMessageQueue::DefaultWrexaMessageQueue(std::shared_ptr<IWrexaConnection> connection,
                                                   std::shared_ptr<WrexaSlotLogger> logger)
    : m_connection(std::move(connection)), m_logger(std::move(logger))
{}

void DefaultWrexaMessageQueue::enqueue(const WrexaMessage &message)
{
    if (message.size() > MaximumMessageSize) {
        m_logger->line(3) << "Ignoring message with too big size. Message type: " << int(message.type());
        return;
    }
    m_messages.push_back(message);
}

void DefaultWrexaMessageQueue::clear()
{
    std::deque<WrexaMessage>().swap(m_messages);
}

void DefaultWrexaMessageQueue::flush()
{
    if (m_messages.empty() || m_bytesInFlight >= Window)
        return;
    auto trace = m_logger->line(0);
    if (trace.isEnabled())
        trace << "WREXA " << m_connection->slotNumber() << ": Serializing messages\n";
    std::string &batch = m_batch;
    batch.clear();
    const int64_t inFlight = m_bytesInFlight;
    // The limit is checked before a message is added, so a batch can pass it: with 511 bytes
    // waiting, a 256-byte frame still goes out and makes 767.
    while (!m_messages.empty() && inFlight + int64_t(batch.size()) < Window) {
        const WrexaMessage &message = m_messages.front();
        if (trace.isEnabled())
            trace << "Message with type (" << int(message.type()) << ") and size ("
                  << uint64_t(message.size()) << ")\n";
        // The extra byte is the checksum behind the message. A message without a frame is removed
        // unsent.
        if (message.frame())
            batch.append(reinterpret_cast<const char *>(message.frame()), message.size() + 1);
        m_messages.pop_front();
    }
    if (batch.empty())
        return;
    m_connection->write(reinterpret_cast<const uint8_t *>(batch.data()), int64_t(batch.size()));
    m_bytesInFlight += int64_t(batch.size());
}

void DefaultWrexaMessageQueue::acknowledge()
{
    m_bytesInFlight.exchange(0);
}

void DefaultWrexaMessageQueue::reportChecksumError()
{
    // The fifth error triggers the resync, and counting then starts again.
    if (++m_checksumErrorCount < ChecksumErrorsBeforeResync)
        return;
    clear();
    m_bytesInFlight.exchange(0);
    const std::vector<uint8_t> zeros(ResyncByteCount, 0);
    m_connection->write(zeros.data(), ResyncByteCount);
    m_checksumErrorCount = 0;
}

} // namespace Tervane::Wrexa
