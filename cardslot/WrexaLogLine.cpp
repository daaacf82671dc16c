#include "cardslot/WrexaLogLine.h"

#include "cardslot/IWrexaLogger.h"

#include <cstdio>

namespace Orvenna::Core {

WrexaLogLine::WrexaLogLine(std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger, int level, int slotNumber)
    : m_logger(std::move(logger)), m_level(level), m_slotNumber(uint8_t(slotNumber)),
      m_enabled(m_logger && m_logger->isEnabled(level))
{}

WrexaLogLine::~WrexaLogLine()
{
    if (m_enabled && !m_text.empty())
        m_logger->log(m_level, m_slotNumber, m_text);
}

WrexaLogLine &WrexaLogLine::operator<<(const std::string &text)
{
    if (m_enabled)
        m_text += text;
    return *this;
}

WrexaLogLine &WrexaLogLine::operator<<(const char *text)
{
    if (m_enabled && text)
        m_text += text;
    return *this;
}

WrexaLogLine &WrexaLogLine::operator<<(char character)
{
    if (m_enabled)
        m_text += character;
    return *this;
}

WrexaLogLine &WrexaLogLine::operator<<(bool value)
{
    if (m_enabled)
        m_text += value ? "true" : "false";
    return *this;
}

WrexaLogLine &WrexaLogLine::operator<<(uint8_t value)
{
    return *this << uint64_t(value);
}

WrexaLogLine &WrexaLogLine::operator<<(uint16_t value)
{
    return *this << uint64_t(value);
}

WrexaLogLine &WrexaLogLine::operator<<(int value)
{
    return *this << int64_t(value);
}

WrexaLogLine &WrexaLogLine::operator<<(uint32_t value)
{
    return *this << uint64_t(value);
}

WrexaLogLine &WrexaLogLine::operator<<(int64_t value)
{
    if (m_enabled)
        m_text += std::to_string(value);
    return *this;
}

WrexaLogLine &WrexaLogLine::operator<<(uint64_t value)
{
    if (m_enabled)
        m_text += std::to_string(value);
    return *this;
}

WrexaLogLine &WrexaLogLine::operator<<(float value)
{
    if (m_enabled) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*g", value < 10.0f ? 2 : 3, double(value));
        m_text += text;
    }
    return *this;
}

WrexaLogLine &WrexaLogLine::operator<<(Ipv4Address address)
{
    if (m_enabled) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            m_text += std::to_string((address.value >> shift) & 0xFF);
            if (shift > 0)
                m_text += '.';
        }
    }
    return *this;
}

WrexaLogLine &WrexaLogLine::operator<<(const std::vector<uint8_t> &bytes)
{
    if (m_enabled) {
        for (uint8_t byte : bytes) {
            m_text += std::to_string(byte);
            m_text += ' ';
        }
    }
    return *this;
}

} // namespace Orvenna::Core
