#include "cardslot/emulation/WrexaEmulator.h"

#include "cardslot/WrexaCardTypes.h"
#include "cardslot/WrexaLogLine.h"
#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/GenericWrexaCard.h"
#include "cardslot/emulation/KlangWrexaCard.h"
#include "cardslot/emulation/MadiWrexaCard.h"

namespace Tervane::Wrexa::Emulation {

namespace {
constexpr int LogLevel = 2;
}

WrexaEmulator::WrexaEmulator(int slotNumber, int hostEngineType, std::shared_ptr<IWrexaLogger> logger)
    : m_connection(std::make_shared<EmulatingWrexaConnection>(slotNumber, hostEngineType, std::move(logger)))
{}

void WrexaEmulator::setEmulatedCardType(int cardType)
{
    const auto &current = m_connection->card();
    if (current && current->cardType() == cardType)
        return;
    const int slotNumber = m_connection->slotNumber();
    Orvenna::Core::WrexaLogLine line(m_connection->logger(), LogLevel, slotNumber);
    std::shared_ptr<WrexaCardBase> card;
    if (cardType == WrexaCardTypes::None) {
        line << "Emulating Wrexa card changed to None.";
    } else if (WrexaCardTypes::isMadi(cardType)) {
        line << "Emulating Wrexa card changed to MADI.";
        card = std::make_shared<MadiWrexaCard>(slotNumber, m_connection.get(), cardType,
                                               m_connection->hostEngineType(), m_connection->logger());
    } else if (cardType == WrexaCardTypes::Klang) {
        line << "Emulating Wrexa card changed to KLANG.";
        card = std::make_shared<KlangWrexaCard>(slotNumber, m_connection.get(), m_connection->logger());
    } else {
        line << "Emulating Wrexa card changed to GENERIC.";
        card = std::make_shared<GenericWrexaCard>(slotNumber, m_connection.get(), cardType,
                                                  m_connection->logger());
    }
    m_connection->setCard(std::move(card));
}

void WrexaEmulator::setEmulationRackType(int rackType)
{
    if (auto madi = std::dynamic_pointer_cast<MadiWrexaCard>(m_connection->card()))
        madi->setRackType(rackType);
}

void WrexaEmulator::setEmulationRackCardType(int cardType, int slot)
{
    if (auto madi = std::dynamic_pointer_cast<MadiWrexaCard>(m_connection->card()))
        madi->setRackCardType(cardType, slot);
}

std::shared_ptr<EmulatingWrexaConnection> WrexaEmulator::connection() const
{
    return m_connection;
}

} // namespace Tervane::Wrexa::Emulation
