#pragma once

#include "io/listeners/AutoSrcWrexaCardListener.h"

#include "cardslot/cards/IWrexaAvbCard.h"

namespace Orvenna::Core {

// The AVB card: the common and sample-rate conversion reports; its own reports are not acted on.
class WrexaAvbCardListener : public AutoSrcWrexaCardListener<Tervane::Wrexa::IWrexaAvbCardListener>
{
public:
    using AutoSrcWrexaCardListener::AutoSrcWrexaCardListener;

    void avbReport81(uint8_t index) override;
    void avbReport82(uint8_t index) override;
};

} // namespace Orvenna::Core
