/*
 * Hands out one emulated card per slot number. A request for a connection goes through
 * emulatorFor, which returns the emulator already made for that slot or appends a new one, so
 * repeated requests reach the same card.
 */
#include "WrexaEmulation.h"

#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"

#include <QDebug>

namespace Orvenna::UI {

namespace {
// The engine type the emulated cards are told they are hosted by.
constexpr int EmulatedHostEngineType = 2;
} // namespace

WrexaEmulation::WrexaEmulation(std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger)
    : m_logger(std::move(logger))
{}

WrexaEmulation::~WrexaEmulation() = default;

bool WrexaEmulation::isEmulationEnabled() const
{
    qDebug() << "!!!! Using Wrexa emulation !!!!";
    return true;
}

std::shared_ptr<Tervane::Wrexa::Emulation::WrexaEmulator> WrexaEmulation::emulatorFor(int slotNumber)
{
    // Held over search and insertion together, so two threads asking for a new slot cannot both
    // create its emulator.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &emulator : m_emulators)
        if (emulator->connection()->slotNumber() == std::uint8_t(slotNumber))
            return emulator;
    m_emulators.push_back(std::make_shared<Tervane::Wrexa::Emulation::WrexaEmulator>(
        slotNumber, EmulatedHostEngineType, m_logger));
    return m_emulators.back();
}

std::shared_ptr<Tervane::Wrexa::IWrexaConnection> WrexaEmulation::connectionFor(int slotNumber)
{
    return emulatorFor(slotNumber)->connection();
}

} // namespace Orvenna::UI
