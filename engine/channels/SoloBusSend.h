#pragma once

#include "engine/channels/ISoloBusSend.h"

namespace Orvenna::Engine {

class IChannelEngineMessageSender;
class IConsoleChannel;
class ISoloBusMaster;

// One channel's send into one solo bus.
class SoloBusSend : public ISoloBusSend
{
public:
    SoloBusSend(IChannelEngineMessageSender *sender, IConsoleChannel *source, ISoloBusMaster *soloBus);

    void refresh() override;
    bool isSoloed() const override;
    void setSoloed(bool soloed) override;

    // Around a change of the channel's automix insertion: withdraw and restore the solo routing.
    void suspend();
    void resume();

private:
    void sendTapCodes(bool soloed);
    void sendGains();
    void postCode(int sourceLeg, int soloLeg, int code);
    void postGain(int sourceLeg, int soloLeg, float gain);

    IChannelEngineMessageSender *const m_sender;
    IConsoleChannel *const m_source;
    ISoloBusMaster *const m_soloBus;
    bool m_soloed = false;
};

} // namespace Orvenna::Engine
