#pragma once

#include "cardslot/WrexaExport.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tervane::Wrexa {

class ILibraryWrexaSlot;
class IWrexaCardUpdaterFactory;
class IWrexaConnection;
class IWrexaLogger;
class IWrexaSettings;
class IWrexaSlot;
class IWrexaSlotListener;

// The card-slot library as the host uses it: one per host, one slot per physical card slot, every slot
// driven by processWrexaEvents from one thread.
class WrexaInterface
{
public:
    // Logs through a DefaultWrexaLogger.
    WREXA_EXPORT explicit WrexaInterface(std::shared_ptr<IWrexaSettings> settings);
    WREXA_EXPORT WrexaInterface(std::shared_ptr<IWrexaSettings> settings,
                                std::shared_ptr<IWrexaLogger> logger);
    WREXA_EXPORT ~WrexaInterface();
    WrexaInterface(const WrexaInterface &) = delete;
    WrexaInterface &operator=(const WrexaInterface &) = delete;

    WREXA_EXPORT std::shared_ptr<IWrexaSlot>
    createWrexaSlot(const std::shared_ptr<IWrexaConnection> &connection,
                    const std::shared_ptr<IWrexaSlotListener> &listener, uint8_t slotNumber);
    // The slot number is the connection's.
    WREXA_EXPORT std::shared_ptr<IWrexaSlot>
    createWrexaSlot(const std::shared_ptr<IWrexaConnection> &connection,
                    const std::shared_ptr<IWrexaSlotListener> &listener);
    // One processing pass of every slot, in creation order.
    WREXA_EXPORT void processWrexaEvents();

    WREXA_EXPORT static uint16_t version();

private:
    std::shared_ptr<IWrexaSettings> m_settings;
    std::shared_ptr<IWrexaLogger> m_logger;
    std::shared_ptr<IWrexaCardUpdaterFactory> m_updaterFactory;
    std::vector<std::shared_ptr<ILibraryWrexaSlot>> m_slots;
};

} // namespace Tervane::Wrexa
