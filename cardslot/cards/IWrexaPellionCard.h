#pragma once

#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaCardListener.h"

namespace Tervane::Wrexa {

class IWrexaPellionCard : public IWrexaCard
{
public:
    virtual void setNetworkId(uint8_t id) = 0;
};

class IWrexaPellionCardListener : public IWrexaCardListener
{
public:
    virtual void networkIdChanged(uint8_t id) = 0;
};

} // namespace Tervane::Wrexa
