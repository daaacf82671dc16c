#pragma once

#include "cardslot/cards/IWrexaAutoSrcCardListener.h"
#include "cardslot/cards/IWrexaCard.h"

namespace Tervane::Wrexa {

class IWrexaAvbCard : public IWrexaCard
{
public:
    virtual void avbCommand79(uint8_t index) = 0;
    virtual void avbCommand80(uint8_t index) = 0;
    virtual void avbCommand81(uint8_t index) = 0;
    virtual void avbCommand82(uint8_t index) = 0;
};

class IWrexaAvbCardListener : public IWrexaAutoSrcCardListener
{
public:
    virtual void avbReport81(uint8_t index) = 0;
    virtual void avbReport82(uint8_t index) = 0;
};

} // namespace Tervane::Wrexa
