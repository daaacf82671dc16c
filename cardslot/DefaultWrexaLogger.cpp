/*
 * Writes level 3 to std::clog as a warning and level 4 to std::cerr as an error, and drops text of
 * any other level.
 */
#include "cardslot/DefaultWrexaLogger.h"

#include <iostream>

namespace Tervane::Wrexa {

bool DefaultWrexaLogger::isEnabled(int level) const
{
    return level > 2;
}

void DefaultWrexaLogger::log(int level, uint8_t slotNumber, const std::string &text)
{
    if (level == 3)
        std::clog << "WREXA " << int(slotNumber) << " WARNING: " << text << "\n";
    else if (level == 4)
        std::cerr << "WREXA " << int(slotNumber) << " ERROR:   " << text << "\n";
}

} // namespace Tervane::Wrexa
