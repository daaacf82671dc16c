#pragma once

#include "cardslot/WrexaExport.h"
#include "cardslot/WrexaMessageType.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace Tervane::Wrexa {

// One link message: the frame [L][type][deviceId][L-3 data bytes][checksum] with its checksum
// computed once at construction. An empty message has no frame.
class WrexaMessage
{
public:
    WREXA_EXPORT WrexaMessage() noexcept;
    WREXA_EXPORT WrexaMessage(WrexaMessageType type, uint8_t deviceId, std::initializer_list<uint8_t> data);
    WREXA_EXPORT WrexaMessage(WrexaMessageType type, uint8_t deviceId, const uint8_t *data, size_t size);
    WrexaMessage(WrexaMessageType type, uint8_t deviceId, const std::string &data);
    WREXA_EXPORT WrexaMessage(const WrexaMessage &other);
    WREXA_EXPORT WrexaMessage(WrexaMessage &&other) noexcept;
    WREXA_EXPORT WrexaMessage &operator=(const WrexaMessage &other);
    WREXA_EXPORT WrexaMessage &operator=(WrexaMessage &&other) noexcept;
    ~WrexaMessage() = default;

    // A received frame of size + 1 bytes whose checksum has been checked by the caller.
    static WrexaMessage fromFrame(const uint8_t *frame, size_t size);

    WREXA_EXPORT size_t size() const;
    WREXA_EXPORT WrexaMessageType type() const;
    WREXA_EXPORT uint8_t deviceId() const;
    WREXA_EXPORT const uint8_t *data() const;
    WREXA_EXPORT size_t dataSize() const;
    WREXA_EXPORT uint8_t dataByte(uint8_t index) const;
    WREXA_EXPORT std::string serialize() const;

    // The size + 1 frame bytes, checksum included; null for an empty message.
    const uint8_t *frame() const { return m_frame.get(); }

private:
    void build(WrexaMessageType type, uint8_t deviceId, const uint8_t *data, size_t size);

    size_t m_size = 0;
    std::unique_ptr<uint8_t[]> m_frame;
};

} // namespace Tervane::Wrexa
