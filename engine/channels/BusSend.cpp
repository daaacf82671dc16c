/*
 * Turns one source channel's pan, gain, tap and on/off state for one bus into engine frames. The
 * setters clamp or map their input, drop a value equal to the stored one, and then send either the
 * tap codes or the gains. Both paths end in postToLegs, with a bus leg that has no buss number
 * skipped on the way. Types, stereo modes and the automix state are read from source and bus at
 * each send and not cached, so a change to one of them reaches the engine only when refresh runs.
 */
#include "engine/channels/BusSend.h"

#include "engine/channels/IBusMaster.h"
#include "engine/link/IChannelEngineMessageSender.h"

#include "engine/link/EngineRoute.h"

namespace Orvenna::Engine {

namespace {

constexpr quint8 TapParameter = 38;
constexpr quint8 GainParameter = 36;
constexpr quint16 NoBuss = 0xFFFF;

// A NaN never equals the stored value.
bool changes(float stored, float value)
{
    return !(stored == value);
}

} // namespace

BusSend::BusSend(IChannelEngineMessageSender *sender, IConsoleChannel *source, IBusMaster *bus)
    : m_sender(sender), m_source(source), m_bus(bus)
{}

// Sends without comparing, which is how the defaults get out: a new send already counts as off, so
// setOff(true) alone would post nothing.
void BusSend::refresh()
{
    sendTapCodes();
    sendGains();
}

void BusSend::setPan(float pan)
{
    pan = qBound(-1.0f, pan, 1.0f);
    if (!changes(m_pan, pan))
        return;
    m_pan = pan;
    sendGains();
}

void BusSend::setGain(float gain)
{
    gain = qBound(-150.0f, gain, 20.0f);
    if (!changes(m_gain, gain))
        return;
    m_gain = gain;
    sendGains();
}

void BusSend::setOff(bool off)
{
    if (m_off == off)
        return;
    m_off = off;
    sendTapCodes();
}

void BusSend::setTap(int consoleMode)
{
    // Mode 1 gives tap 2, which without automix becomes code 512 when on and 768 when off. The tap
    // is stored for any bus but used only if the bus has type 2.
    static constexpr int taps[] = {0, 2, 6};
    if (consoleMode < 0 || consoleMode > 2 || m_tap == taps[consoleMode])
        return;
    m_tap = taps[consoleMode];
    sendTapCodes();
}

void BusSend::setCentreGain(float gain)
{
    if (m_source->channelType() != 1)
        return;
    gain = qBound(-150.0f, gain, 10.0f);
    if (!changes(m_centreGain, gain))
        return;
    m_centreGain = gain;
    // In other modes the value waits in m_centreGain until a refresh finds the bus in mode 3.
    if (m_bus->stereoMode() == 3)
        sendGains();
}

bool BusSend::isAux() const
{
    return m_bus->channelType() == 2;
}

int BusSend::monoSourceLeg() const
{
    // Must agree with sendTapCodes: under automix an active send passes on leg 1, or on leg 0 if
    // an aux taps at 2 or 6.
    return m_source->isAutomixActive() && !(isAux() && m_tap != 0) ? 1 : 0;
}

int BusSend::panCode(int busLeg) const
{
    if (m_source->channelType() != 1 || m_bus->channelType() != 3)
        return 0;
    switch (m_bus->stereoMode()) {
    case 1:
    case 3: {
        static constexpr int codes[] = {1, 2, 0};
        return codes[busLeg];
    }
    case 2: {
        static constexpr int codes[] = {3, 5, 4};
        return codes[busLeg];
    }
    default:
        return 0;
    }
}

int BusSend::centreCode(int sourceLeg) const
{
    const int busMode = m_bus->stereoMode();
    const bool sourceMono = m_source->stereoMode() == 0;
    const int sourceType = m_source->channelType();
    const bool sourceIsBus = sourceType == 2 || sourceType == 3;
    // These cases have no centre feed, so they get plain 256, the off code with tap 0.
    if ((busMode != 2 && busMode != 3) || (sourceMono && sourceLeg == 1) || (sourceIsBus && sourceMono) ||
        (m_source->isAutomixActive() && sourceLeg == 0))
        return 256;
    const int tap = isAux() ? m_tap : 0;
    return ((m_off ? 1 : 0) + tap) * 256;
}

void BusSend::postCode(int sourceLeg, int busLeg, int code)
{
    const quint16 buss = m_bus->bussNumber(busLeg);
    if (buss == NoBuss)
        return;
    // Channel 0 is a placeholder; postToLegs writes the engine channel of each leg.
    EMS::EngineMessage frame(0, buss, EMS::EngineMessage::Bussing, TapParameter, true);
    // The pan code sits below the multiples of 256: an off type 1 source into leg 1 of a type 3
    // bus in mode 1 gives 256 + 2 = 258.
    frame.setPayload(quint32(code + panCode(busLeg)));
    m_sender->postToLegs(Legs(sourceLeg), frame);
}

void BusSend::postGain(int sourceLegs, int busLeg, float gain)
{
    const quint16 buss = m_bus->bussNumber(busLeg);
    if (buss == NoBuss)
        return;
    EMS::EngineMessage frame(0, buss, EMS::EngineMessage::Bussing, GainParameter, true);
    frame.setPayload(gain);
    m_sender->postToLegs(Legs(sourceLegs), frame);
}

void BusSend::sendTapCodes()
{
    const bool aux = isAux();
    const int tap = aux ? m_tap : 0;
    const int off = m_off ? 1 : 0;
    const bool automix = m_source->isAutomixActive();
    const bool stereo = m_source->stereoMode() != 0 || m_bus->stereoMode() != 0;
    // Under automix one leg is held off while the other passes. An active send with tap 0 gives
    // leg codes 1 and 0, an aux with tap 2 gives 2 and 3, and switching off gives both legs 1 +
    // tap.
    const int leg0Code = automix ? ((m_off || !(aux && m_tap != 0)) ? 1 : 0) + tap : off + tap;
    const int leg1Code = automix ? ((m_off || (aux && m_tap != 0)) ? 1 : 0) + tap : (stereo ? off + tap : 1);
    postCode(0, 0, leg0Code * 256);
    postCode(0, 1, leg0Code * 256);
    postCode(1, 0, leg1Code * 256);
    postCode(1, 1, leg1Code * 256);
    if (m_bus->bussNumber(2) != NoBuss) {
        postCode(0, 2, centreCode(0));
        postCode(1, 2, centreCode(1));
    }
}

void BusSend::sendGains()
{
    const float linearGain = EMS::dbToLinear(m_gain);
    switch (m_bus->stereoMode()) {
    case 0:
        postGain(int(Legs::Legs0And1), 0, linearGain);
        break;
    case 1:
        sendStereoGains(linearGain);
        break;
    case 3:
        sendStereoGains(linearGain);
        postGain(int(Legs::Legs0And1), 2, EMS::dbToLinear(m_centreGain));
        break;
    case 2:
        sendLeftCentreRightGains();
        break;
    default:
        break;
    }
}

void BusSend::sendStereoGains(float linearGain)
{
    float left = EMS::leftPanLaw(m_pan) * linearGain;
    float right = EMS::rightPanLaw(m_pan) * linearGain;
    // Type 3 buses get unity here whatever m_pan and m_gain hold; their pan code travels with the
    // tap code.
    if (m_bus->channelType() == 3)
        left = right = 1.0f;
    if (m_source->stereoMode() == 1) {
        postGain(0, 0, left);
        // The cross paths are set to zero so that left and right stay apart.
        postGain(1, 0, 0.0f);
        postGain(1, 1, right);
        postGain(0, 1, 0.0f);
        return;
    }
    const int leg = monoSourceLeg();
    postGain(leg, 0, left);
    postGain(leg, 1, right);
}

void BusSend::sendLeftCentreRightGains()
{
    const bool sourceIsGroup = m_source->channelType() == 3;
    if (m_source->stereoMode() == 0) {
        const int leg = monoSourceLeg();
        // Fixed levels, independent of m_gain and m_pan. A group feeds the sides at about -3 dB
        // and leaves the centre silent.
        postGain(leg, 0, sourceIsGroup ? 0.7079f : 1.0f);
        postGain(leg, 2, sourceIsGroup ? 0.0f : 1.0f);
        postGain(leg, 1, sourceIsGroup ? 0.7079f : 1.0f);
        return;
    }
    if (sourceIsGroup) {
        // A stereo group feeds its own side at about -1 dB and the centre from both legs at about
        // -8 dB.
        postGain(0, 0, 0.8913f);
        postGain(1, 1, 0.8913f);
        postGain(int(Legs::Legs0And1), 2, 0.3981f);
        postGain(0, 1, 0.0f);
        postGain(1, 0, 0.0f);
        return;
    }
    postGain(0, 0, 1.0f);
    postGain(int(Legs::Legs0And1), 2, 1.0f);
    postGain(1, 1, 1.0f);
}

} // namespace Orvenna::Engine
