#pragma once

#include "cardslot/cards/ISocketControllers.h"
#include "cardslot/cards/IWrexaAutoSrcCardListener.h"
#include "cardslot/cards/IWrexaCard.h"

#include <string>

namespace Tervane::Wrexa {

// The Dante card with 64 channels at 96 kHz and the sockets behind its channels.
class IWrexaDante6496Card : public IWrexaCard,
                            public ISocketGainController,
                            public ISocketPhantomPowerController,
                            public ISocketPadController
{
public:
    virtual void setReceiveOnly(bool receiveOnly) = 0;
    virtual void setReportChanges(bool reportChanges) = 0;
    virtual void reportChannel(uint8_t channel) = 0;
    virtual void requestSocketParameters() = 0;
    // 0x8000 is 0 dB, one step 1/256 dB.
    virtual void setRawGain(uint8_t channel, uint16_t raw) = 0;
};

class IWrexaDante6496CardListener : public IWrexaAutoSrcCardListener
{
public:
    virtual void socketTypeChanged(uint8_t channel, uint32_t type) = 0;
    virtual void versionChanged(const std::string &text) = 0;
    virtual void invalidProtocolVersion(uint8_t version) = 0;
    virtual void socketGainChanged(uint8_t channel, float gain) = 0;
    virtual void socketRawGainChanged(uint8_t channel, uint16_t raw) = 0;
    virtual void socketPhantomPowerChanged(uint8_t channel, bool on) = 0;
    virtual void socketInputPadChanged(uint8_t channel, bool on) = 0;
    virtual void digitalInputSrcBypassChanged(uint8_t channel, bool bypass) = 0;
    // Whether the host's socket for the channel has that socket type.
    virtual bool socketMatchesType(uint8_t channel, uint32_t type) = 0;
    virtual bool isSupportedSocketType(uint32_t type) = 0;
};

} // namespace Tervane::Wrexa
