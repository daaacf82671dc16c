/*
 * Routes sources to two engine channels with two input ports each, then mixes those ports into the
 * legs with a trim matrix. Source messages store a route and post it; level, polarity, balance,
 * width and mode messages store a value and have sendTrim rebuild the gains from the stored
 * fields. On an input strip a recording return can stand in for the live source. A stereo change
 * drops state that the new layout does not use before frames are sent again.
 */
#include "engine/modules/InputModule.h"

namespace EMS {

namespace {
constexpr quint8 SourceParameter = 0;
constexpr quint8 TrimParameter = 1;
constexpr quint8 LeftLevelMeter = 240;
constexpr quint8 RightLevelMeter = 241;
constexpr quint8 SecondaryLevelMeter = 247;
} // namespace

InputModule::InputModule(IMeterList *meterList, bool secondaryMaster, quint8 stereo, quint16 engineChannel,
                         quint16 consoleNumber, int channelType,
                         std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent)
    : MeteredModule(meterList, consoleNumber, std::move(sender), stereo, engineChannel, parent),
      m_secondaryMaster(secondaryMaster),
      m_outputRoutes(legRoutes(engineChannel, EngineMessage::Input, Point::Output)),
      m_channelType(channelType)
{
    registerMeter(0, inputMeterParameter());
    applyStereoLayout();
    if (isInput()) {
        sendSources();
        sendTrim();
    } else if (m_channelType == 2) {
        sendTrim();
    }
}

InputModule::~InputModule()
{
    if (stereo() && !m_secondaryMaster)
        unregisterMeter(0, RightLevelMeter);
    unregisterMeter(0, inputMeterParameter());
}

quint8 InputModule::inputMeterParameter() const
{
    return m_secondaryMaster ? SecondaryLevelMeter : LeftLevelMeter;
}

void InputModule::registerMeter(quint8 subIndex, quint8 meterParameter)
{
    const quint16 channel = engineChannel() + (meterParameter == RightLevelMeter ? 1 : 0);
    addMeter(meterAddress(ConsoleMessage::kindForChannelType(m_channelType), 1, subIndex, meterParameter),
             Route::make(channel, 0, EngineMessage::Input, Point::InputStageMeter));
}

void InputModule::unregisterMeter(quint8 subIndex, quint8 meterParameter)
{
    removeMeter(meterAddress(ConsoleMessage::kindForChannelType(m_channelType), 1, subIndex, meterParameter));
}

void InputModule::applyStereoLayout()
{
    if (stereo()) {
        if (!m_secondaryMaster)
            registerMeter(0, RightLevelMeter);
        m_portSelect = false;
        if (isInput())
            m_monoSecondSource = 0;
    } else {
        // Clearing side B here keeps its old routes from coming back at the next switch to stereo.
        m_sourceB = 0;
        m_recordingSendsB.clear();
        m_recordingReturnB = 0;
    }
}

void InputModule::setStereo(quint8 stereo)
{
    // The old right meter must go while stereo() still gives the old state. applyStereoLayout
    // registers it again if the new layout is stereo, so a repeated stereo call stays balanced.
    if (this->stereo() && !m_secondaryMaster)
        unregisterMeter(0, RightLevelMeter);
    EmsModule::setStereo(stereo);
    applyStereoLayout();
    if (isInput()) {
        sendSources();
        sendTrim();
    } else if (m_channelType == 2 || m_channelType == 3) {
        sendTrim();
    }
}

void InputModule::postSource(quint16 channel, quint16 port, EngineRoute source)
{
    EngineMessage out(channel, port, EngineMessage::Input, SourceParameter, true);
    out.setPayload(quint64(source));
    post(out);
}

void InputModule::sendRecordingSends(const QVector<EngineRoute> &sends, EngineRoute source)
{
    for (EngineRoute send : sends) {
        if (send == 0)
            continue;
        EngineMessage out = frameAt(send, SourceParameter, true);
        out.setPayload(quint64(source));
        post(out);
    }
}

void InputModule::sendStereoSide(int side)
{
    const EngineRoute stored = side == 0 ? m_sourceA : m_sourceB;
    const EngineRoute recordingReturn = side == 0 ? m_recordingReturnA : m_recordingReturnB;
    // The sends get the live source and not the return, so playback is not routed back into the
    // recording.
    sendRecordingSends(side == 0 ? m_recordingSendsA : m_recordingSendsB, stored);
    const EngineRoute source = m_useRecordingReturn && recordingReturn != 0 ? recordingReturn : stored;
    // Each side goes to the same port on both channels: side 0 to port 0, side 1 to port 1. Both
    // legs therefore see both sides, which lets the trim matrix mix or swap them.
    postSource(engineChannel(), quint16(side), source);
    postSource(quint16(engineChannel() + 1), quint16(side), source);
}

void InputModule::sendMonoPort(int port)
{
    // Port 1 carries the second mono source, which has no recording sends or return.
    EngineRoute source = m_monoSecondSource;
    if (port == 0) {
        sendRecordingSends(m_recordingSendsA, m_sourceA);
        source = m_useRecordingReturn && m_recordingReturnA != 0 ? m_recordingReturnA : m_sourceA;
    }
    postSource(engineChannel(), quint16(port), source);
    // A mono input uses only leg 0, so the same port on the second channel is cleared of a former
    // stereo feed.
    postSource(quint16(engineChannel() + 1), quint16(port), 0);
}

void InputModule::sendSources()
{
    if (stereo()) {
        sendStereoSide(0);
        sendStereoSide(1);
    } else {
        sendMonoPort(0);
        sendMonoPort(1);
    }
}

void InputModule::postTrim(int leg, int port, float gain)
{
    EngineMessage out(quint16(engineChannel() + leg), quint16(port), EngineMessage::Input, TrimParameter,
                      true);
    out.setPayload(gain);
    post(out);
}

void InputModule::sendTrim()
{
    const float g = dbToLinear(qMin(m_trim, 60.0f));
    const bool solo = m_channelType == 5;
    // Mono has one leg, and any non-zero polarity inverts it. Both ports are written so that the
    // one not selected is silent: with port select on, port 0 gets 0 and port 1 the gain.
    if (!stereo() && !solo) {
        const float gain = m_polarity != 0 ? -g : g;
        postTrim(0, 0, m_portSelect ? 0.0f : gain);
        postTrim(0, 1, m_portSelect ? gain : 0.0f);
        return;
    }
    float left = g;
    float right = g;
    if (isInput()) {
        // Balance only attenuates the far side: at 0.5 left is half of g and right stays at g; at
        // -0.5 it is the reverse.
        if (m_balance > 0.0f)
            left = (1.0f - m_balance) * g;
        else if (m_balance < 0.0f)
            right = (1.0f + m_balance) * g;
    }
    if (m_polarity == 1 || m_polarity == 2)
        left = -left;
    if (m_polarity == 1 || m_polarity == 3)
        right = -right;

    // gain[leg][port]
    float gain[2][2] = {{0.0f, 0.0f}, {0.0f, 0.0f}};
    if (isInput()) {
        // p is the port that feeds left and q the one that feeds right; mode flag 1 swaps them.
        const int p = m_modeFlags[1] ? 1 : 0;
        const int q = 1 - p;
        const bool monoSum = m_modeFlags[0];
        const bool leftToBoth = m_modeFlags[2];
        const bool rightToBoth = m_modeFlags[3];
        // With flags 0 and 2 both legs get the same mix: left plus right, or left alone if flag 3
        // is set too.
        if (monoSum && leftToBoth) {
            gain[0][p] = gain[1][p] = left;
            gain[0][q] = gain[1][q] = rightToBoth ? 0.0f : right;
        } else if (monoSum) {
            // Leg 0 becomes the sum of the ports and leg 1 their difference, as in mid-side
            // decoding; flag 3 turns leg 0 into the difference as well.
            gain[0][p] = gain[1][p] = left;
            gain[1][q] = -right;
            gain[0][q] = rightToBoth ? -right : right;
        } else if (leftToBoth) {
            // Leg 0 sums both ports at the left gain; leg 1 sums them at the right gain if flag 3
            // is set, and is silent otherwise.
            gain[0][p] = gain[0][q] = left;
            gain[1][p] = gain[1][q] = rightToBoth ? right : 0.0f;
        } else if (rightToBoth) {
            gain[1][p] = gain[1][q] = right;
        } else {
            // Width 0 keeps the sides apart, 0.5 gives both legs half of each side, which is mono,
            // and -1 gives leg 0 twice left minus right, which widens the image.
            gain[0][p] = (1.0f - m_width) * left;
            gain[0][q] = m_width * right;
            gain[1][p] = m_width * left;
            gain[1][q] = (1.0f - m_width) * right;
        }
    } else {
        // Strips that are not inputs have one source per channel, so each leg reads its own
        // channel on the chosen port.
        const int port = m_portSelect ? 1 : 0;
        gain[0][port] = left;
        gain[1][port] = right;
    }
    postTrim(0, 0, gain[0][0]);
    postTrim(0, 1, gain[0][1]);
    postTrim(1, 1, gain[1][1]);
    postTrim(1, 0, gain[1][0]);
}

void InputModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    switch (message.parameter()) {
    case 0:
        if (isInput()) {
            if (stereo()) {
                m_sourceA = route;
                sendStereoSide(0);
            } else if (message.subIndex() == 0) {
                m_sourceA = route;
                sendMonoPort(0);
            } else {
                m_monoSecondSource = route;
                sendMonoPort(1);
            }
        } else if (message.subIndex() != 0) {
            // Strips other than inputs take this source on port 1; sub-index 0 is ignored for
            // them.
            m_sourceA = route;
            postSource(engineChannel(), 1, route);
        }
        break;
    case 1:
        if (stereo() || m_channelType == 5) {
            m_sourceB = route;
            if (isInput())
                sendStereoSide(1);
            else
                postSource(quint16(engineChannel() + 1), 1, route);
        }
        break;
    case 30:
        m_trim = message.floatValue(-40.0f, 60.0f);
        sendTrim();
        break;
    case 160:
        if (isInput() && route != 0) {
            m_recordingSendsA.append(route);
            sendRecordingSends({route}, m_sourceA);
        }
        break;
    case 161:
        if (isInput() && stereo() && route != 0) {
            m_recordingSendsB.append(route);
            sendRecordingSends({route}, m_sourceB);
        }
        break;
    case 166:
        if (isInput()) {
            // The return is stored even while unused, so parameter 168 can switch to it later.
            m_recordingReturnA = route;
            if (m_useRecordingReturn)
                stereo() ? sendStereoSide(0) : sendMonoPort(0);
        }
        break;
    case 167:
        if (isInput() && stereo()) {
            m_recordingReturnB = route;
            if (m_useRecordingReturn)
                sendStereoSide(1);
        }
        break;
    case 168:
        if (isInput()) {
            m_useRecordingReturn = message.boolValue();
            if (stereo()) {
                sendStereoSide(0);
                sendStereoSide(1);
            } else {
                sendMonoPort(0);
            }
        }
        break;
    case 169:
        m_portSelect = message.boolValue();
        sendTrim();
        break;
    case 170:
        m_polarity = quint8(message.intValue(0, 3));
        sendTrim();
        break;
    case 171:
        m_balance = message.floatValue(-1.0f, 1.0f);
        sendTrim();
        break;
    case 172: {
        // Console +1 becomes -1, the widest setting, and console -1 becomes 0.5, mono; only the
        // positive side is halved.
        const float width = -message.floatValue(-1.0f, 1.0f);
        m_width = width > 0.0f ? width / 2.0f : width;
        sendTrim();
        break;
    }
    case 173:
    case 174:
    case 175:
    case 176:
        m_modeFlags[message.parameter() - 173] = message.boolValue();
        sendTrim();
        break;
    default:
        break;
    }
}

void InputModule::processRecordingInsert(const ConsoleMessage &message, EngineRoute route)
{
    // Insert numbering is mapped onto the parameters handled above: 0 to 166, 1 to 167 and 180 to
    // 168, while 160 and 161 already match.
    ConsoleMessage renumbered = message;
    switch (message.parameter()) {
    case 0:
        renumbered.setParameter(166);
        break;
    case 1:
        renumbered.setParameter(167);
        break;
    case 180:
        renumbered.setParameter(168);
        break;
    case 160:
    case 161:
        break;
    case 162:
        m_recordingSendsA.removeAll(route);
        m_recordingSendsB.removeAll(route);
        return;
    default:
        return;
    }
    processConsoleMessage(renumbered, route);
}

} // namespace EMS
