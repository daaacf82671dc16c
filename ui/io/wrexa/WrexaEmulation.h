#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Tervane::Wrexa {
class IWrexaConnection;
class IWrexaLogger;
namespace Emulation {
class WrexaEmulator;
}
} // namespace Tervane::Wrexa

namespace Orvenna::UI {

// One emulated card per card slot (index 0 or 1), made on first request and kept. Built on the thread
// that processes the card slots; that thread alone changes the emulators, so every change made
// elsewhere is handed over to it whole, between two passes of the slots.
class WrexaEmulation
{
public:
    using Emulator = Tervane::Wrexa::Emulation::WrexaEmulator;
    using EmulatorChange = std::function<void(Emulator &)>;

    explicit WrexaEmulation(std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger);
    ~WrexaEmulation();
    WrexaEmulation(const WrexaEmulation &) = delete;
    WrexaEmulation &operator=(const WrexaEmulation &) = delete;

    bool isEmulationEnabled() const;
    // Null outside the two slot indices.
    std::shared_ptr<Emulator> emulatorFor(int slotIndex);
    std::shared_ptr<Tervane::Wrexa::IWrexaConnection> connectionFor(int slotIndex);

    // Runs change on the emulation's thread, queued, from any thread. A change still queued when the
    // emulation is destroyed is dropped.
    void changeEmulator(int slotIndex, EmulatorChange change);

private:
    struct Emulators
    {
        std::shared_ptr<Emulator> emulatorFor(int slotIndex);

        std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger;
        std::mutex mutex;
        std::vector<std::pair<int, std::shared_ptr<Emulator>>> list;
    };

    struct ContextDeleter
    {
        void operator()(QObject *context) const;
    };

    const std::shared_ptr<Emulators> m_emulators;
    // Lives on the emulation's thread; the changes handed over run in its event loop.
    const std::unique_ptr<QObject, ContextDeleter> m_context;
};

} // namespace Orvenna::UI
