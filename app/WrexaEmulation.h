#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Tervane::Wrexa {
class IWrexaConnection;
class IWrexaLogger;
namespace Emulation {
class WrexaEmulator;
}
} // namespace Tervane::Wrexa

namespace Orvenna::UI {

// The emulated card of each card slot; the desktop has no card hardware, so every slot is emulated.
// Emulators are made on first request and kept; looked up from the engine and the GUI thread.
class WrexaEmulation
{
public:
    explicit WrexaEmulation(std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger);
    ~WrexaEmulation();

    bool isEmulationEnabled() const;
    std::shared_ptr<Tervane::Wrexa::Emulation::WrexaEmulator> emulatorFor(int slotNumber);
    std::shared_ptr<Tervane::Wrexa::IWrexaConnection> connectionFor(int slotNumber);

private:
    const std::shared_ptr<Tervane::Wrexa::IWrexaLogger> m_logger;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Tervane::Wrexa::Emulation::WrexaEmulator>> m_emulators;
};

} // namespace Orvenna::UI
