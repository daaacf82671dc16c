#pragma once

#include "engine/modules/EmsModule.h"

#include <array>
#include <vector>

namespace Orvenna::Engine {
class IChannelEngineMessageSender;
class IConsoleChannel;
class ISoloBusMaster;
class SoloBusSend;
} // namespace Orvenna::Engine

namespace EMS {

// The fader: gain and mute of both legs, and the channel's two solo-bus sends.
class FaderModule : public EmsModule
{
    Q_OBJECT
public:
    FaderModule(quint8 stereo, quint16 engineChannel,
                std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent = nullptr);
    ~FaderModule() override;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
    void setAutomix(int active);
    // Builds the two solo-bus sends when the console has exactly two solo buses.
    void connectSoloSends(const std::vector<Orvenna::Engine::ISoloBusMaster *> &soloBuses,
                          Orvenna::Engine::IChannelEngineMessageSender *sender,
                          Orvenna::Engine::IConsoleChannel *source);
    void refreshSoloSends();
    void suspendSoloSends();
    void resumeSoloSends();
    const LegRoutes &inputPoints() const { return m_inputPoints; }

private:
    void sendGain();
    void sendMute();

    const LegRoutes m_inputPoints;
    float m_gain = -150.0f;
    quint8 m_mute = 0;
    quint8 m_automix = 0;
    std::array<std::shared_ptr<Orvenna::Engine::SoloBusSend>, 2> m_soloSends;
};

} // namespace EMS
