/*
 * Holds the routing and level state of an input stage and rebuilds engine frames from it as
 * messages arrive. Its use depends on channel type and stereo: an input strip keeps recording
 * routes and, in stereo, a full two-by-two trim matrix, while other types use one source per leg.
 */
#pragma once

#include "engine/modules/MeteredModule.h"

#include <QVector>

namespace EMS {

// The input stage of a strip: sources, recording insert, trim matrix and input meters.
class InputModule : public MeteredModule
{
    Q_OBJECT
public:
    InputModule(IMeterList *meterList, bool secondaryMaster, quint8 stereo, quint16 engineChannel,
                quint16 consoleNumber, int channelType,
                std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent = nullptr);
    ~InputModule() override;

    void setStereo(quint8 stereo) override;
    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
    void registerMeter(quint8 subIndex, quint8 meterParameter) override;
    void unregisterMeter(quint8 subIndex, quint8 meterParameter) override;

    // An insert message with sub-index 2.
    void processRecordingInsert(const EMS::ConsoleMessage &message, EMS::EngineRoute route);
    // Stores the type without posting frames; it decides which paths later messages take.
    void setChannelType(int channelType) { m_channelType = channelType; }
    const LegRoutes &outputRoutes() const { return m_outputRoutes; }
    // The source currently feeding a leg: source A for leg 0, source B for leg 1.
    EngineRoute sourceRoute(int leg) const { return leg == 0 ? m_sourceA : m_sourceB; }

private:
    bool isInput() const { return m_channelType == 1; }
    void applyStereoLayout();
    void postStartState();
    void sendStereoSide(int side);
    void sendMonoPort(int port);
    void sendRecordingSends(const QVector<EngineRoute> &sends, EngineRoute source);
    void postSource(quint16 channel, quint16 port, EngineRoute source);
    void sendSources();
    void sendTrim();
    void postTrim(int leg, int port, float gain);
    quint8 inputMeterParameter() const;

    const bool m_secondaryMaster;
    const LegRoutes m_outputRoutes;
    int m_channelType;
    EngineRoute m_sourceA = 0;
    EngineRoute m_sourceB = 0;
    // Feeds port 1 of a mono input strip; cleared when the strip turns stereo.
    EngineRoute m_monoSecondSource = 0;
    bool m_portSelect = false;
    float m_trim = 0.0f;
    // 0 is normal, 1 inverts both sides, 2 left and 3 right; in mono the non-zero values all
    // invert.
    quint8 m_polarity = 0;
    float m_balance = 0.0f;
    // Crossfeed amount after conversion, from -1 (widest) through 0 to 0.5 (mono), not the console
    // value.
    float m_width = 0.0f;
    // Index 1 swaps the ports; 0, 2 and 3 are read together in sendTrim to choose the mix.
    bool m_modeFlags[4] = {false, false, false, false};
    QVector<EngineRoute> m_recordingSendsA;
    QVector<EngineRoute> m_recordingSendsB;
    // Replaces source A only while m_useRecordingReturn is set and this route is not 0.
    EngineRoute m_recordingReturnA = 0;
    EngineRoute m_recordingReturnB = 0;
    bool m_useRecordingReturn = false;
};

} // namespace EMS
