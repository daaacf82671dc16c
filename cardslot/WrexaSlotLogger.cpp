#include "cardslot/WrexaSlotLogger.h"

#include "cardslot/IWrexaLogger.h"

namespace Tervane::Wrexa {

WrexaSlotLogger::WrexaSlotLogger(uint8_t slotNumber, std::shared_ptr<IWrexaLogger> logger)
    : m_slotNumber(slotNumber), m_logger(std::move(logger))
{}

bool WrexaSlotLogger::isEnabled(int level) const
{
    return m_logger && m_logger->isEnabled(level);
}

Orvenna::Core::WrexaLogLine WrexaSlotLogger::line(int level) const
{
    return Orvenna::Core::WrexaLogLine(m_logger, level, m_slotNumber);
}

} // namespace Tervane::Wrexa
