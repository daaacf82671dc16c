#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

#include "cardslot/cards/IWrexaAesCard.h"

namespace Orvenna::Core {

// The AES card: only the common reports are acted on.
class WrexaAesCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaAesCardListener>
{
public:
    using BaseWrexaCardListener::BaseWrexaCardListener;

    void sampleRateConverterChanged(uint8_t port, bool on) override;
};

} // namespace Orvenna::Core
