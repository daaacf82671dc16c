#pragma once

#include "cardslot/cards/ISocketControllers.h"
#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaCardListener.h"

namespace Tervane::Wrexa {

class IWrexaMicCard : public IWrexaCard, public ISocketGainController, public ISocketPhantomPowerController
{
};

class IWrexaMicCardListener : public IWrexaCardListener
{
public:
    virtual void socketGainChanged(uint8_t socket, float gain) = 0;
    virtual void socketPhantomPowerChanged(uint8_t socket, bool on) = 0;
};

} // namespace Tervane::Wrexa
