#pragma once

#include "cardslot/WrexaLogLine.h"

#include <cstdint>
#include <memory>

namespace Tervane::Wrexa {

class IWrexaLogger;

// The slot number and the host's logger, shared by every object of one slot.
class WrexaSlotLogger
{
public:
    WrexaSlotLogger(uint8_t slotNumber, std::shared_ptr<IWrexaLogger> logger);

    uint8_t slotNumber() const { return m_slotNumber; }
    const std::shared_ptr<IWrexaLogger> &logger() const { return m_logger; }
    bool isEnabled(int level) const;

    // Opens a line of this slot at level.
    Orvenna::Core::WrexaLogLine line(int level) const;

private:
    uint8_t m_slotNumber;
    std::shared_ptr<IWrexaLogger> m_logger;
};

} // namespace Tervane::Wrexa
