/*
 * Drives gain and mute on two engine channels and passes solo switches to two bus sends. In
 * automix the two fader legs run in series, so the console's gain and mute act on leg 0 alone
 * while leg 1 is held at unity and unmuted. The solo sends exist only after connectSoloSends has
 * been given two buses.
 */
#include "engine/modules/FaderModule.h"

#include "engine/channels/ISoloBusMaster.h"
#include "engine/channels/SoloBusSend.h"

namespace EMS {

namespace {
constexpr quint8 FaderGain = 33;
constexpr quint8 FaderMute = 34;
} // namespace

FaderModule::FaderModule(quint8 stereo, quint16 engineChannel,
                         std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent)
    : EmsModule(std::move(sender), stereo, engineChannel, parent),
      m_inputPoints(legRoutes(engineChannel, EngineMessage::Fader, Point::InputSelector))
{}

FaderModule::~FaderModule() = default;

void FaderModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute)
{
    switch (message.parameter()) {
    case FaderGain:
        m_gain = message.floatValue(-150.0f, 30.0f);
        sendGain();
        break;
    case FaderMute: {
        const quint8 mute = message.boolValue() ? 1 : 0;
        // Repeated mute states are dropped here, whereas gain is resent for each message.
        if (mute == m_mute)
            break;
        m_mute = mute;
        sendMute();
        break;
    }
    case 186:
    case 187:
        // Parameters 186 and 187 select sends 0 and 1; an entry is null until connectSoloSends has
        // filled it.
        if (const auto &send = m_soloSends[message.parameter() - 186])
            send->setSoloed(message.boolValue());
        break;
    default:
        break;
    }
}

void FaderModule::sendGain()
{
    EngineMessage out = frame(0, EngineMessage::Fader, FaderGain);
    out.setPayload(dbToLinear(m_gain));
    post(out);
    // In automix leg 1 follows leg 0 in the signal path, so applying the gain there too would
    // count it twice.
    if (m_automix)
        out.setPayload(1.0f);
    out.setChannel(quint16(engineChannel() + 1));
    post(out);
}

void FaderModule::sendMute()
{
    EngineMessage out = frame(0, EngineMessage::Fader, FaderMute);
    out.setPayload(quint32(m_mute));
    post(out);
    if (m_automix)
        out.setPayload(quint32(0));
    out.setChannel(quint16(engineChannel() + 1));
    post(out);
}

void FaderModule::setAutomix(int active)
{
    // Automix needs leg 1 as a second stage, which a stereo strip uses for its other side;
    // switching off is still accepted.
    if (stereo() && active)
        return;
    m_automix = active ? 1 : 0;
    // Leg 1 changes its role with the flag, so both values are sent again even if unchanged.
    sendGain();
    sendMute();
    refreshSoloSends();
}

void FaderModule::connectSoloSends(const std::vector<Orvenna::Engine::ISoloBusMaster *> &soloBuses,
                                   Orvenna::Engine::IChannelEngineMessageSender *sender,
                                   Orvenna::Engine::IConsoleChannel *source)
{
    if (soloBuses.size() != 2)
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        m_soloSends[i] = std::make_shared<Orvenna::Engine::SoloBusSend>(sender, source, soloBuses[i]);
        soloBuses[i]->addSoloSend(m_soloSends[i]);
    }
}

void FaderModule::refreshSoloSends()
{
    for (const auto &send : m_soloSends)
        if (send)
            send->refresh();
}

void FaderModule::suspendSoloSends()
{
    for (const auto &send : m_soloSends)
        if (send)
            send->suspend();
}

void FaderModule::resumeSoloSends()
{
    for (const auto &send : m_soloSends)
        if (send)
            send->resume();
}

} // namespace EMS
