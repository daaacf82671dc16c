/*
 * Declares the factory for the two kinds of firmware updater. Connection and logger are shared
 * with the updater, while the listener is a plain pointer that nothing here keeps alive.
 */
#pragma once

#include <memory>

namespace Tervane::Wrexa {

class IWrexaCardFpgaUpdater;
class IWrexaCardTivaUpdater;
class IWrexaCardUpdaterListener;
class IWrexaConnection;
class WrexaSlotLogger;

class IWrexaCardUpdaterFactory
{
public:
    virtual ~IWrexaCardUpdaterFactory() = default;

    // update false makes a probe.
    virtual std::shared_ptr<IWrexaCardTivaUpdater>
    createTivaUpdater(std::shared_ptr<IWrexaConnection> connection, std::shared_ptr<WrexaSlotLogger> logger,
                      IWrexaCardUpdaterListener *listener, int cardType, bool update) = 0;
    // Has no update flag, so the choice of a probe exists only for createTivaUpdater.
    virtual std::shared_ptr<IWrexaCardFpgaUpdater>
    createFpgaUpdater(std::shared_ptr<IWrexaConnection> connection, std::shared_ptr<WrexaSlotLogger> logger,
                      IWrexaCardUpdaterListener *listener, int cardType) = 0;
};

} // namespace Tervane::Wrexa
