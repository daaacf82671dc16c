#pragma once

#include "cardslot/IWrexaMessageQueue.h"
#include "cardslot/WrexaMessage.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace Tervane::Wrexa {

class IWrexaConnection;
class WrexaSlotLogger;

// Writes queued messages in batches while fewer than 512 bytes wait for the card's acknowledgement.
class DefaultWrexaMessageQueue : public IWrexaMessageQueue
{
public:
    static constexpr int64_t Window = 512;
    static constexpr size_t MaximumMessageSize = 255;
    static constexpr uint8_t ChecksumErrorsBeforeResync = 5;
    static constexpr int64_t ResyncByteCount = 256;

    DefaultWrexaMessageQueue(std::shared_ptr<IWrexaConnection> connection,
                             std::shared_ptr<WrexaSlotLogger> logger);

    void enqueue(const WrexaMessage &message) override;
    void clear() override;
    void flush() override;
    void acknowledge() override;
    void reportChecksumError() override;

    int64_t bytesInFlight() const { return m_bytesInFlight; }
    size_t queuedCount() const { return m_messages.size(); }

private:
    std::shared_ptr<IWrexaConnection> m_connection;
    std::shared_ptr<WrexaSlotLogger> m_logger;
    std::deque<WrexaMessage> m_messages;
    // Kept between flushes so that a batch costs no allocation.
    std::string m_batch;
    std::atomic<int64_t> m_bytesInFlight{0};
    uint8_t m_checksumErrorCount = 0;
};

} // namespace Tervane::Wrexa
