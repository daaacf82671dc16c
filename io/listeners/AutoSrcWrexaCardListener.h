#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

namespace Orvenna::Core {

// A card listener that also mirrors the sample-rate conversion reports.
template <typename Listener> class AutoSrcWrexaCardListener : public BaseWrexaCardListener<Listener>
{
public:
    using BaseWrexaCardListener<Listener>::BaseWrexaCardListener;

    void samplerateConversionErrorChanged(bool error) override
    {
        if (this->m_card)
            this->m_card->setSamplerateConversionError(error);
    }

    // 0 off, 1 down, 2 up.
    void samplerateConversionDirectionChanged(uint8_t direction) override
    {
        if (this->m_card)
            this->m_card->setSamplerateConversionDirection(direction);
    }
};

} // namespace Orvenna::Core
