#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tervane::Wrexa {
class IWrexaLogger;
}

namespace Orvenna::Core {

// One log line of the card-slot layer. The level is asked once; a disabled line formats nothing.
// The finished text goes to the logger when the line is destroyed, unless it is empty.
class WrexaLogLine
{
public:
    // An IPv4 address inserted as four decimal numbers, the most significant byte first.
    struct Ipv4Address
    {
        uint32_t value;
    };

    WrexaLogLine(std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger, int level, int slotNumber);
    ~WrexaLogLine();
    WrexaLogLine(const WrexaLogLine &) = delete;
    WrexaLogLine &operator=(const WrexaLogLine &) = delete;

    bool isEnabled() const { return m_enabled; }

    WrexaLogLine &operator<<(const std::string &text);
    WrexaLogLine &operator<<(const char *text);
    WrexaLogLine &operator<<(char character);
    WrexaLogLine &operator<<(bool value);
    // Written as a number, never as a character.
    WrexaLogLine &operator<<(uint8_t value);
    WrexaLogLine &operator<<(uint16_t value);
    WrexaLogLine &operator<<(int value);
    WrexaLogLine &operator<<(uint32_t value);
    WrexaLogLine &operator<<(int64_t value);
    WrexaLogLine &operator<<(uint64_t value);
    // Two significant digits below 10, three from 10 on.
    WrexaLogLine &operator<<(float value);
    WrexaLogLine &operator<<(Ipv4Address address);
    // Each byte in decimal followed by a blank.
    WrexaLogLine &operator<<(const std::vector<uint8_t> &bytes);

private:
    std::shared_ptr<Tervane::Wrexa::IWrexaLogger> m_logger;
    int m_level;
    uint8_t m_slotNumber;
    bool m_enabled;
    std::string m_text;
};

} // namespace Orvenna::Core
