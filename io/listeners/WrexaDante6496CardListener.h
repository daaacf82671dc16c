#pragma once

#include "io/listeners/AutoSrcWrexaCardListener.h"

#include "cardslot/cards/IWrexaDante6496Card.h"

namespace Orvenna::Core {

class IIOHardwareFactory;
class IWrexaHardwareConformer;
class IWrexaPort;

// The Dante6496 card: one 64/64 Dante device whose inputs take the socket types the card reports for
// its remote preamplifiers, and whose gain, pad and phantom-power reports reach the hardware sockets.
class WrexaDante6496CardListener
    : public AutoSrcWrexaCardListener<Tervane::Wrexa::IWrexaDante6496CardListener>
{
public:
    WrexaDante6496CardListener(std::shared_ptr<WrexaCard> card, std::shared_ptr<IWrexaPort> port,
                               const std::shared_ptr<IIOHardwareFactory> &hardwareFactory,
                               IWrexaHardwareConformer *conformer);

    void socketTypeChanged(uint8_t channel, uint32_t type) override;
    void versionChanged(const std::string &text) override;
    void invalidProtocolVersion(uint8_t version) override;
    void socketGainChanged(uint8_t channel, float gain) override;
    void socketRawGainChanged(uint8_t channel, uint16_t raw) override;
    void socketPhantomPowerChanged(uint8_t channel, bool on) override;
    void socketInputPadChanged(uint8_t channel, bool on) override;
    void digitalInputSrcBypassChanged(uint8_t channel, bool bypass) override;
    bool socketMatchesType(uint8_t channel, uint32_t type) override;
    bool isSupportedSocketType(uint32_t type) override;

    // The socket type of a reported channel type: 2 stays 2, 80 is a mic/line input, anything else a
    // line input.
    static int socketTypeFor(uint32_t channelType);

private:
    const std::shared_ptr<IWrexaPort> m_port;
    IWrexaHardwareConformer *const m_conformer;
};

} // namespace Orvenna::Core
