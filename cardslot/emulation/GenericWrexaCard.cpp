#include "cardslot/emulation/GenericWrexaCard.h"

#include "cardslot/WrexaCardTypes.h"
#include "cardslot/WrexaMessage.h"

namespace Tervane::Wrexa::Emulation {

namespace {
constexpr int PellionValueType = 56;
}

GenericWrexaCard::GenericWrexaCard(int slotNumber, IEmulationMessageSender *sender, int cardType,
                                   std::shared_ptr<IWrexaLogger> logger)
    : WrexaCardBase(slotNumber, sender, cardType, std::move(logger))
{}

std::string GenericWrexaCard::statusText() const
{
    if (cardType() == WrexaCardTypes::Optocore || cardType() == WrexaCardTypes::Pellion)
        return std::string(1, char(m_networkId));
    return {};
}

void GenericWrexaCard::handleCardMessage(const WrexaMessage &message)
{
    if (cardType() == WrexaCardTypes::Pellion && int(message.type()) == PellionValueType &&
        message.dataSize() > 0)
        m_networkId = message.dataByte(0);
}

} // namespace Tervane::Wrexa::Emulation
