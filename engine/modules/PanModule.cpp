/*
 * Computes pan coefficients from the stored settings and posts them to the Bussing module as ports
 * 1 to 12. Each change recalculates the full set, because most coefficients depend on several
 * settings at once. Mono uses the pan law directly; stereo derives a left and right pair for each
 * leg from pan and spread.
 */
#include "engine/modules/PanModule.h"

namespace EMS {

void PanModule::setStereo(quint8 stereo)
{
    // The base goes first, so that sendCoefficients() branches on the updated stereo state.
    EmsModule::setStereo(stereo);
    sendCoefficients();
}

void PanModule::setAutomix(int active)
{
    if (stereo() && active)
        return;
    m_automix = active ? 1 : 0;
    sendCoefficients();
}

void PanModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    switch (message.parameter()) {
    case 35:
        m_pan = message.floatValue(-1.0f, 1.0f);
        break;
    case 181:
        m_spread = message.floatValue(-1.0f, 0.5f);
        break;
    case 182:
        m_monoLevel = message.floatValue(0.0f, 1.0f);
        break;
    case 183:
        m_blend = message.floatValue(0.0f, 1.0f);
        break;
    case 184:
        m_panMode = message.intValue(0, 2);
        break;
    case 185:
        m_extraSendGain = dbToLinear(message.floatValue(-60.0f, 20.0f));
        break;
    default:
        break;
    }
    sendCoefficients();
}

void PanModule::computeLeg(float left, float right, float (&c)[PortCount]) const
{
    float d = 0.0f;
    float e = 0.0f;
    float g = 0.0f;
    // Each half of the pan range is stretched to -1 to 1: a pan of -0.5 gives x = 0 between d and
    // e, and a pan of 0.5 gives x = 0 between e and g.
    if (m_pan < 0.0f) {
        const float x = 2.0f * m_pan + 1.0f;
        d = leftPanLaw(x);
        e = rightPanLaw(x);
    } else {
        const float x = 2.0f * m_pan - 1.0f;
        e = leftPanLaw(x);
        g = rightPanLaw(x);
    }
    const float f = m_blend;
    const float m = m_monoLevel;
    c[0] = left;
    c[1] = right;
    // The blend crossfades from the plain pair to the three-way set: 0 gives left, 0, right and 1
    // gives d, e, g.
    c[2] = (1.0f - f) * left + f * d;
    c[3] = f * e;
    c[4] = (1.0f - f) * right + f * g;
    c[5] = c[2] * (1.0f - m);
    c[6] = c[3] * (1.0f - m);
    c[7] = c[4] * (1.0f - m);
    c[8] = m;
    c[9] = m * left;
    c[10] = m * right;
    c[11] = m_extraSendGain;
}

void PanModule::postLeg(quint16 channel, const float (&c)[PortCount])
{
    constexpr quint8 PanCoefficient = 35;
    for (int port = 1; port <= PortCount; ++port) {
        // Mode 0 silences port 12, mode 1 leaves just ports 1 and 2, and mode 2 passes all. Zeros
        // are posted so that they replace earlier values.
        const bool zeroed = (port == 12 && m_panMode == 0) || (port >= 3 && m_panMode == 1);
        EngineMessage out(channel, quint16(port), EngineMessage::Bussing, PanCoefficient, true);
        out.setPayload(zeroed ? 0.0f : c[port - 1]);
        post(out);
    }
}

void PanModule::sendCoefficients()
{
    float leg0[PortCount];
    float leg1[PortCount];
    if (!stereo()) {
        computeLeg(leftPanLaw(m_pan), rightPanLaw(m_pan), leg0);
        postLeg(quint16(engineChannel() + (m_automix ? 1 : 0)), leg0);
        return;
    }
    const float s = m_spread;
    const float c = 1.0f - s;
    const float t = m_pan + 1.0f;
    // Both branches meet at pan 0 with (c, s) and (s, c); spread 0 then gives (1, 0) and (0, 1).
    // At full left both legs become (0.7, 0), at full right (0, 0.7).
    if (m_pan > 0.0f) {
        computeLeg(c * (1.0f - m_pan), (0.7f - s) * m_pan + s, leg0);
        computeLeg(s * (1.0f - m_pan), (0.7f - c) * m_pan + c, leg1);
    } else {
        computeLeg((c - 0.7f) * t + 0.7f, t * s, leg0);
        computeLeg((s - 0.7f) * t + 0.7f, t * c, leg1);
    }
    postLeg(quint16(engineChannel() + (m_automix ? 1 : 0)), leg0);
    // With automix on, leg 0 already occupies the next channel, so leg 1 is not posted over it.
    if (!m_automix)
        postLeg(quint16(engineChannel() + 1), leg1);
}

} // namespace EMS
