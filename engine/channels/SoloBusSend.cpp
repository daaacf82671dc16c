/*
 * Sends one channel's signal into one solo bus by posting a tap code and a gain for each pairing
 * of source leg and solo leg. The code carries the solo state, while the gain depends on the
 * stereo mode, channel type and listen mode. These are read afresh from source and bus on each
 * call, so refresh must follow any change to them. Source, bus and sender are plain pointers and
 * must outlive the send.
 */
#include "engine/channels/SoloBusSend.h"

#include "engine/channels/DownmixGain.h"
#include "engine/channels/IConsoleChannel.h"
#include "engine/channels/ISoloBusMaster.h"
#include "engine/link/IChannelEngineMessageSender.h"

namespace Orvenna::Engine {

namespace {
constexpr quint8 TapParameter = 38;
constexpr quint8 GainParameter = 36;
constexpr quint16 NoBuss = 0xFFFF;
} // namespace

SoloBusSend::SoloBusSend(IChannelEngineMessageSender *sender, IConsoleChannel *source,
                         ISoloBusMaster *soloBus)
    : m_sender(sender), m_source(source), m_soloBus(soloBus)
{}

void SoloBusSend::refresh()
{
    sendTapCodes(m_soloed);
    sendGains();
}

bool SoloBusSend::isSoloed() const
{
    return m_soloed;
}

void SoloBusSend::setSoloed(bool soloed)
{
    if (m_soloed == soloed)
        return;
    m_soloed = soloed;
    sendTapCodes(m_soloed);
}

// m_soloed is left as it is, so that resume knows whether to switch the tap on again.
void SoloBusSend::suspend()
{
    if (m_soloed)
        sendTapCodes(false);
}

void SoloBusSend::resume()
{
    if (m_soloed)
        sendTapCodes(true);
}

void SoloBusSend::postCode(int sourceLeg, int soloLeg, int code)
{
    const quint16 buss = m_soloBus->bussNumber(soloLeg);
    if (buss == NoBuss)
        return;
    // For an input with listen mode 1 the low byte also names the solo leg: a soloed after-fade
    // tap is 1 for the first leg and 2 for the second, instead of 0.
    if (m_source->channelType() == 1 && m_soloBus->listenMode() == 1)
        code += soloLeg == 0 ? 1 : 2;
    EMS::EngineMessage frame(0, buss, EMS::EngineMessage::Bussing, TapParameter, true);
    frame.setPayload(quint32(code));
    m_sender->postToLegs(Legs(sourceLeg), frame);
}

void SoloBusSend::postGain(int sourceLeg, int soloLeg, float gain)
{
    const quint16 buss = m_soloBus->bussNumber(soloLeg);
    if (buss == NoBuss)
        return;
    EMS::EngineMessage frame(0, buss, EMS::EngineMessage::Bussing, GainParameter, true);
    frame.setPayload(gain);
    m_sender->postToLegs(Legs(sourceLeg), frame);
}

void SoloBusSend::sendTapCodes(bool soloed)
{
    const bool afterFade = m_soloBus->listenMode() != 0;
    // Codes start at 0 after the fader and at 6 before it; one more means off. Before the fader,
    // on is 6 * 256 = 1536 and off is 1792.
    const int base = afterFade ? 0 : 6;
    const bool automix = m_source->isAutomixActive();
    const int mode = m_source->stereoMode();
    auto code = [&](int sourceLeg) {
        // Under automix just one of the first two legs is opened: the second for after-fade
        // listening, the first otherwise.
        if (automix && soloed) {
            if (sourceLeg == 0)
                return base + (afterFade ? 1 : 0);
            if (sourceLeg == 1)
                return base + (afterFade ? 0 : 1);
            return base;
        }
        return base + (soloed ? 0 : 1);
    };
    for (int soloLeg = 0; soloLeg < 2; ++soloLeg)
        postCode(0, soloLeg, code(0) * 256);
    // Automix gives even a mono source a second leg.
    if (mode != 0 || automix)
        for (int soloLeg = 0; soloLeg < 2; ++soloLeg)
            postCode(1, soloLeg, code(1) * 256);
    if (mode == 2 || mode == 3)
        for (int soloLeg = 0; soloLeg < 2; ++soloLeg)
            postCode(2, soloLeg, code(2) * 256);
}

void SoloBusSend::sendGains()
{
    const int mode = m_source->stereoMode();
    const bool unity = m_source->channelType() == 1 && m_soloBus->listenMode() != 0;
    const bool secondLeg = mode != 0 || m_source->isAutomixActive();
    // In mode 2 the legs run left, right, centre but the table runs left, centre, right, so leg 1
    // reads row 2 and leg 2 reads row 1. A mono source's automix leg reuses row 0.
    const int secondRow = mode == 2 ? 2 : (mode == 1 || mode == 3 ? 1 : 0);
    for (int soloLeg = 0; soloLeg < 2; ++soloLeg) {
        auto gain = [&](int row) { return unity ? 1.0f : downmixGain(mode, row, 1, soloLeg); };
        postGain(0, soloLeg, gain(0));
        if (secondLeg)
            postGain(1, soloLeg, gain(secondRow));
        // In mode 3 the third leg is the separate mono one, which goes to both sides at unity.
        if (mode == 2)
            postGain(2, soloLeg, gain(1));
        else if (mode == 3)
            postGain(2, soloLeg, 1.0f);
    }
}

} // namespace Orvenna::Engine
