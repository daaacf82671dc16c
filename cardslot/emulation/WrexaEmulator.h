#pragma once

#include <memory>

namespace Tervane::Wrexa {
class IWrexaLogger;
}

namespace Tervane::Wrexa::Emulation {

class EmulatingWrexaConnection;

// One card slot's emulated card: its connection is handed to the slot in place of a real link.
class WrexaEmulator
{
public:
    WrexaEmulator(int slotNumber, int hostEngineType, std::shared_ptr<IWrexaLogger> logger);

    // 0 removes the card; the type already inserted changes nothing.
    void setEmulatedCardType(int cardType);
    // MADI cards only.
    void setEmulationRackType(int rackType);
    // MADI cards only; rack slots 0 to 13.
    void setEmulationRackCardType(int cardType, int slot);

    std::shared_ptr<EmulatingWrexaConnection> connection() const;

private:
    std::shared_ptr<EmulatingWrexaConnection> m_connection;
};

} // namespace Tervane::Wrexa::Emulation
