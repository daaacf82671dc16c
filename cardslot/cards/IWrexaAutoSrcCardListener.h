#pragma once

#include "cardslot/cards/IWrexaCardListener.h"

namespace Tervane::Wrexa {

// Reports of cards that convert the sample rate automatically.
class IWrexaAutoSrcCardListener : public IWrexaCardListener
{
public:
    virtual void samplerateConversionErrorChanged(bool error) = 0;
    // 0 off, 1 down, 2 up.
    virtual void samplerateConversionDirectionChanged(uint8_t direction) = 0;
};

} // namespace Tervane::Wrexa
