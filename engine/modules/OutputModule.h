/*
 * Declares a strip output that remembers its trim, balance, tap and destinations, so that a change
 * to one of them can be sent again without asking the console. Meters are registered on
 * construction and removed on destruction.
 */
#pragma once

#include "engine/modules/MeteredModule.h"

#include <QVector>

namespace EMS {

// The output of a strip: direct destinations with their gains and the chosen tap.
class OutputModule : public MeteredModule
{
    Q_OBJECT
public:
    OutputModule(IMeterList *meterList, bool secondaryMaster, quint8 stereo, quint16 engineChannel,
                 quint16 consoleNumber, int channelType,
                 std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent = nullptr);
    ~OutputModule() override;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
    void registerMeter(quint8 subIndex, quint8 meterParameter) override;
    void unregisterMeter(quint8 subIndex, quint8 meterParameter) override;

    void setBalance(float balance);
    void setAutomix(int active);
    // Stores the type without sending anything; later gains and trim ranges follow it.
    void setChannelType(int channelType) { m_channelType = channelType; }
    // 204 pre-fade, 203 pre-mute, else 206.
    quint8 tapPoint() const;

private:
    // Covers leg 1 in stereo alone.
    void sendGains();
    void sendGain(int leg, EngineRoute destination);
    void sendSources();
    QVector<int> meterParameters() const;

    const bool m_secondaryMaster;
    // Selects the trim range, the use of balance and the kind in meter addresses.
    int m_channelType;
    quint8 m_outputOn = 1;
    float m_trim = 0.0f;
    float m_balance = 0.0f;
    int m_tap = 0;
    quint8 m_automix = 0;
    // Indexed by leg, 0 or 1; each list holds a route at most once.
    QVector<EngineRoute> m_destinations[2];
};

} // namespace EMS
