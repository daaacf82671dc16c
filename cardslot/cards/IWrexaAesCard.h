#pragma once

#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaCardListener.h"

namespace Tervane::Wrexa {

class IWrexaAesCard : public IWrexaCard
{
public:
    virtual void setSampleRateConverter(uint8_t port, uint8_t value) = 0;
};

class IWrexaAesCardListener : public IWrexaCardListener
{
public:
    virtual void sampleRateConverterChanged(uint8_t port, bool on) = 0;
};

} // namespace Tervane::Wrexa
