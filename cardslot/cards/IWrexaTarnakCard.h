#pragma once

#include "cardslot/cards/ISocketControllers.h"
#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaCardListener.h"
#include "cardslot/tarnak/TarnakRackType.h"

#include <string>

namespace Tervane::Wrexa {

// The card feeding the console from up to four Tarnak stage racks.
class IWrexaTarnakCard : public IWrexaCard,
                         public ISocketGainController,
                         public ISocketPhantomPowerController,
                         public ISocketPadController
{
public:
    virtual void resetRack(uint8_t rackId) = 0;
    virtual void setOperationMode(bool redundant) = 0;
    // Direction 1 is an input, 0 an output.
    virtual void setSocketLabel(uint8_t socket, uint8_t direction, std::string text, int32_t value) = 0;
    virtual void setSocketSecondLabel(uint8_t socket, uint8_t direction, std::string text, int32_t value) = 0;
    virtual void setRackOptionA(uint8_t rackId, uint8_t value) = 0;
    virtual void setRackOptionB(uint8_t rackId, uint8_t value) = 0;
    // Major * 256 + minor of the live rack, 0 when there is none.
    virtual uint16_t rackFirmwareVersion(uint8_t rackId) const = 0;
};

class IWrexaTarnakCardListener : public IWrexaCardListener
{
public:
    virtual void onRackConnected(uint8_t rackId, TarnakRackType rackType) = 0;
    virtual void onRackDisconnected(uint8_t rackId) = 0;
    virtual void onRackReady(uint8_t rackId) = 0;
};

} // namespace Tervane::Wrexa
