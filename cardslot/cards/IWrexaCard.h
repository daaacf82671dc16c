#pragma once

#include <cstddef>
#include <cstdint>

namespace Tervane::Wrexa {

// What the host uses of every card; each family's interface derives from it.
class IWrexaCard
{
public:
    virtual ~IWrexaCard() = default;

    virtual uint32_t cardType() const = 0;
    // Queues CardStatus without data.
    virtual void requestCardStatus() = 0;
    virtual void setAutoSyncSource() = 0;
    virtual void setSyncSource(uint8_t source) = 0;
    virtual void setBackplaneRate(uint8_t rate) = 0;
    virtual void sendMessage(uint8_t type, uint8_t deviceId, const uint8_t *data, size_t size) = 0;
};

} // namespace Tervane::Wrexa
