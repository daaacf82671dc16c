#include "cardslot/WrexaMessage.h"

#include <cstring>

namespace Tervane::Wrexa {

WrexaMessage::WrexaMessage() noexcept = default;

WrexaMessage::WrexaMessage(WrexaMessageType type, uint8_t deviceId, std::initializer_list<uint8_t> data)
{
    build(type, deviceId, data.begin(), data.size());
}

WrexaMessage::WrexaMessage(WrexaMessageType type, uint8_t deviceId, const uint8_t *data, size_t size)
{
    build(type, deviceId, data, size);
}

WrexaMessage::WrexaMessage(WrexaMessageType type, uint8_t deviceId, const std::string &data)
{
    build(type, deviceId, reinterpret_cast<const uint8_t *>(data.data()), data.size());
}

WrexaMessage::WrexaMessage(const WrexaMessage &other) : m_size(other.m_size)
{
    if (other.m_frame) {
        m_frame.reset(new uint8_t[m_size + 1]);
        std::memcpy(m_frame.get(), other.m_frame.get(), m_size + 1);
    }
}

WrexaMessage::WrexaMessage(WrexaMessage &&other) noexcept
    : m_size(other.m_size), m_frame(std::move(other.m_frame))
{
    other.m_size = 0;
}

WrexaMessage &WrexaMessage::operator=(const WrexaMessage &other)
{
    if (this != &other)
        *this = WrexaMessage(other);
    return *this;
}

WrexaMessage &WrexaMessage::operator=(WrexaMessage &&other) noexcept
{
    if (this != &other) {
        m_size = other.m_size;
        m_frame = std::move(other.m_frame);
        other.m_size = 0;
    }
    return *this;
}

WrexaMessage WrexaMessage::fromFrame(const uint8_t *frame, size_t size)
{
    WrexaMessage message;
    message.m_size = size;
    // Every byte is overwritten: no zeroing first.
    message.m_frame.reset(new uint8_t[size + 1]);
    std::memcpy(message.m_frame.get(), frame, size + 1);
    return message;
}

void WrexaMessage::build(WrexaMessageType type, uint8_t deviceId, const uint8_t *data, size_t size)
{
    m_size = size + 3;
    m_frame = std::make_unique<uint8_t[]>(size + 4);
    m_frame[0] = uint8_t(m_size);
    m_frame[1] = uint8_t(int(type));
    m_frame[2] = deviceId;
    if (size > 0)
        std::memcpy(m_frame.get() + 3, data, size);
    uint8_t checksum = 0;
    for (size_t i = 0; i < m_size; ++i)
        checksum = uint8_t(checksum + m_frame[i]);
    m_frame[m_size] = checksum;
}

size_t WrexaMessage::size() const
{
    return m_size;
}

WrexaMessageType WrexaMessage::type() const
{
    if (m_frame && m_size >= 2)
        return WrexaMessageType(m_frame[1]);
    return WrexaMessageType::Empty;
}

uint8_t WrexaMessage::deviceId() const
{
    return m_frame && m_size >= 3 ? m_frame[2] : 0;
}

const uint8_t *WrexaMessage::data() const
{
    return m_frame && m_size > 3 ? m_frame.get() + 3 : nullptr;
}

size_t WrexaMessage::dataSize() const
{
    return m_size >= 3 ? m_size - 3 : 0;
}

uint8_t WrexaMessage::dataByte(uint8_t index) const
{
    const size_t offset = size_t(index) + 3;
    return m_frame && offset < m_size ? m_frame[offset] : 0;
}

std::string WrexaMessage::serialize() const
{
    if (!m_frame)
        return {};
    return std::string(reinterpret_cast<const char *>(m_frame.get()), m_size + 1);
}

} // namespace Tervane::Wrexa
