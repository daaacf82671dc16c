/*
 * Declares the updater factory, which holds nothing but the settings. The slot's own objects
 * arrive with each create call, which is why one factory can serve several slots.
 */
#pragma once

#include "cardslot/IWrexaCardUpdaterFactory.h"

namespace Tervane::Wrexa {

class IWrexaSettings;

// Makes the microcontroller and FPGA updaters of every slot of one interface.
class WrexaCardUpdaterFactory : public IWrexaCardUpdaterFactory
{
public:
    explicit WrexaCardUpdaterFactory(std::shared_ptr<IWrexaSettings> settings);

    // Setting update to true asks for a start in the update request state, false for one in the
    // boot-loader state.
    std::shared_ptr<IWrexaCardTivaUpdater> createTivaUpdater(std::shared_ptr<IWrexaConnection> connection,
                                                             std::shared_ptr<WrexaSlotLogger> logger,
                                                             IWrexaCardUpdaterListener *listener,
                                                             int cardType, bool update) override;
    std::shared_ptr<IWrexaCardFpgaUpdater> createFpgaUpdater(std::shared_ptr<IWrexaConnection> connection,
                                                             std::shared_ptr<WrexaSlotLogger> logger,
                                                             IWrexaCardUpdaterListener *listener,
                                                             int cardType) override;

private:
    // Copied into each updater, so the settings stay alive as long as an updater holds them.
    std::shared_ptr<IWrexaSettings> m_settings;
};

} // namespace Tervane::Wrexa
