/*
 * Creates the two kinds of card updater, adding the shared settings to the slot's connection,
 * logger and listener that come with each call.
 */
#include "cardslot/WrexaCardUpdaterFactory.h"

#include "cardslot/updaters/WrexaCardFpgaUpdater.h"
#include "cardslot/updaters/WrexaCardTivaUpdater.h"

namespace Tervane::Wrexa {

WrexaCardUpdaterFactory::WrexaCardUpdaterFactory(std::shared_ptr<IWrexaSettings> settings)
    : m_settings(std::move(settings))
{}

// The update flag only selects the state in which the updater starts.
std::shared_ptr<IWrexaCardTivaUpdater>
WrexaCardUpdaterFactory::createTivaUpdater(std::shared_ptr<IWrexaConnection> connection,
                                           std::shared_ptr<WrexaSlotLogger> logger,
                                           IWrexaCardUpdaterListener *listener, int cardType, bool update)
{
    // True starts in UpdateRequested, false in BootLoader. The listener is passed as a plain
    // pointer, so the caller keeps ownership of it.
    return std::make_shared<WrexaCardTivaUpdater>(
        m_settings, std::move(connection), std::move(logger), listener, cardType,
        update ? TivaUpdaterState::UpdateRequested : TivaUpdaterState::BootLoader);
}

// Has no update flag, because the FPGA updater is constructed without a start state.
std::shared_ptr<IWrexaCardFpgaUpdater>
WrexaCardUpdaterFactory::createFpgaUpdater(std::shared_ptr<IWrexaConnection> connection,
                                           std::shared_ptr<WrexaSlotLogger> logger,
                                           IWrexaCardUpdaterListener *listener, int cardType)
{
    return std::make_shared<WrexaCardFpgaUpdater>(m_settings, std::move(connection), std::move(logger),
                                                  listener, cardType);
}

} // namespace Tervane::Wrexa
