#pragma once

#include "cardslot/IWrexaLogger.h"

namespace Tervane::Wrexa {

// Logger of a host that gives none: warnings to the standard log stream, errors to standard error.
class DefaultWrexaLogger : public IWrexaLogger
{
public:
    bool isEnabled(int level) const override;
    void log(int level, uint8_t slotNumber, const std::string &text) override;
};

} // namespace Tervane::Wrexa
