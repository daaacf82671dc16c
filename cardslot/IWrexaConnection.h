#pragma once

#include <cstdint>

namespace Tervane::Wrexa {

// The byte link to the card in one slot.
class IWrexaConnection
{
public:
    virtual ~IWrexaConnection() = default;

    // Discards every byte received and not yet read.
    virtual void clearReceiveBuffer() = 0;
    virtual uint8_t slotNumber() const = 0;
    virtual int64_t bytesAvailable() const = 0;
    // Moves up to max received bytes into buffer; returns how many.
    virtual int64_t read(uint8_t *buffer, int64_t max) = 0;
    // The library counts every byte as sent; the result is not used.
    virtual int64_t write(const uint8_t *data, int64_t size) = 0;
};

} // namespace Tervane::Wrexa
