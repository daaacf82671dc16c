#pragma once

#include <cstdint>
#include <string>

namespace Tervane::Wrexa {

// Log levels: 0 trace, 1 detail, 2 information, 3 warning, 4 error.
class IWrexaLogger
{
public:
    virtual ~IWrexaLogger() = default;

    // Asked once per line, before any text is built.
    virtual bool isEnabled(int level) const = 0;
    virtual void log(int level, uint8_t slotNumber, const std::string &text) = 0;
};

} // namespace Tervane::Wrexa
