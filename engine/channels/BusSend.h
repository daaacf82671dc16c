#pragma once

#include "engine/channels/IBusSend.h"

#include <QtGlobal>

namespace Orvenna::Engine {

class IBusMaster;
class IChannelEngineMessageSender;
class IConsoleChannel;

// One channel's send into one bus: tap codes and gains of the Bussing module.
class BusSend : public IBusSend
{
public:
    BusSend(IChannelEngineMessageSender *sender, IConsoleChannel *source, IBusMaster *bus);

    void refresh() override;

    IBusMaster *bus() const { return m_bus; }
    void setPan(float pan);
    void setGain(float gain);
    void setOff(bool off);
    // Console modes 0, 1, 2 (post-fade, pre-fade, pre-mute).
    void setTap(int consoleMode);
    void setCentreGain(float gain);

private:
    void sendTapCodes();
    void sendGains();
    void sendStereoGains(float linearGain);
    void sendLeftCentreRightGains();
    void postCode(int sourceLeg, int busLeg, int code);
    void postGain(int sourceLegs, int busLeg, float gain);
    int panCode(int busLeg) const;
    int centreCode(int sourceLeg) const;
    bool isAux() const;
    // The one source leg of a mono source.
    int monoSourceLeg() const;

    IChannelEngineMessageSender *const m_sender;
    IConsoleChannel *const m_source;
    IBusMaster *const m_bus;
    float m_gain = 0.0f;
    float m_pan = 0.0f;
    float m_centreGain = 0.0f;
    bool m_off = true;
    int m_tap = 0;
};

} // namespace Orvenna::Engine
