#pragma once

#include "cardslot/tarnak/TarnakRackType.h"
#include "cardslot/tarnak/TarnakRackUpdateManager.h"

#include <map>
#include <memory>
#include <vector>

namespace Tervane::Wrexa {

class IWrexaSettings;
class IWrexaSlotListener;
class TarnakRackLink;

// Decides whether an admitted rack gets the host's firmware image, and drives those updates; results
// go to the slot listener with update target 2.
class TarnakRackUpdater
{
public:
    TarnakRackUpdater(std::shared_ptr<IWrexaSettings> settings,
                      std::shared_ptr<IWrexaSlotListener> slotListener);

    void prepareUpdate(uint8_t rackId, TarnakRackType rackType, uint32_t rackVersion);
    bool hasUpdate(uint8_t rackId) const;
    // The 20 ms step of the rack's update.
    void stepUpdate(TarnakRackLink &link, uint8_t rackId);
    bool keepAlive(uint8_t rackId) const;
    bool timedOut(uint8_t rackId) const;
    void confirmUpdateStart(uint8_t rackId);
    // Answers whether the confirmation ended the update.
    bool dataConfirmed(uint8_t rackId, uint8_t sequence);
    void finishUpdate(uint8_t rackId, bool success);
    void forgetUpdate(uint8_t rackId);

private:
    TarnakRackUpdateManager *managerOf(uint8_t rackId) const;
    void sendData(TarnakRackLink &link, TarnakRackUpdateManager &manager);

    std::shared_ptr<IWrexaSettings> m_settings;
    std::shared_ptr<IWrexaSlotListener> m_slotListener;
    std::vector<std::shared_ptr<TarnakRackUpdateManager>> m_updates;
    std::map<uint8_t, bool> m_keepAlive;
    std::map<uint8_t, bool> m_timedOut;
};

} // namespace Tervane::Wrexa
