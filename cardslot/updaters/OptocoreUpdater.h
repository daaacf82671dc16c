#pragma once

#include <memory>
#include <string>

namespace Tervane::Wrexa {

class IWrexaSettings;
class IWrexaSlotListener;
class WrexaMessage;
class WrexaSlotLogger;

// The Optocore module's firmware side. Nothing in this program starts a module download, so the
// updater stays idle: it compares the module's version with the host's image and answers the card's
// end-of-update step.
class OptocoreUpdater
{
public:
    OptocoreUpdater(std::shared_ptr<IWrexaSlotListener> slotListener,
                    std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<WrexaSlotLogger> logger);

    // Tells the slot listener when the host holds a module image.
    void checkVersion(const std::string &moduleVersion);
    // A module update message (type 49, device id = step).
    void handleMessage(const WrexaMessage &message);

private:
    std::shared_ptr<IWrexaSlotListener> m_slotListener;
    std::shared_ptr<IWrexaSettings> m_settings;
    std::shared_ptr<WrexaSlotLogger> m_logger;
};

} // namespace Tervane::Wrexa
