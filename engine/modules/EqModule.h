/*
 * Declares a metered module that caches the state of four bands and rebuilds engine frames from
 * it. The routes of its own input and output points are fixed at construction; the source feeding
 * the input can change later.
 */
#pragma once

#include "engine/modules/MeteredModule.h"

namespace EMS {

// The four-band equaliser with band dynamics: the engine's EQ module.
class EqModule : public MeteredModule
{
    Q_OBJECT
public:
    EqModule(IMeterList *meterList, quint8 stereo, quint16 engineChannel, quint16 consoleNumber,
             LegRoutes source, bool secondaryMaster,
             std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent = nullptr);
    ~EqModule() override;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
    void registerMeter(quint8 subIndex, quint8 meterParameter) override;
    void unregisterMeter(quint8 subIndex, quint8 meterParameter) override;

    // Feeds the equaliser's input from routes; posts only when they change.
    void setSource(const LegRoutes &routes);
    const LegRoutes &inputPoints() const { return m_inputPoints; }
    const LegRoutes &outputRoutes() const { return m_outputRoutes; }

private:
    static constexpr int BandCount = 4;

    void sendAsIs(const ConsoleMessage &message);
    void sendBandValue(int band, quint8 parameter, const QVariant &value);
    void sendModeWord(int band);

    const LegRoutes m_inputPoints;
    const LegRoutes m_outputRoutes;
    const bool m_secondaryMaster;
    LegRoutes m_source;
    // Band type from 0 to 4, the low part of the mode word.
    int m_bandType[BandCount] = {1, 1, 1, 1};
    quint8 m_bandFlag[BandCount] = {0, 0, 0, 0};
    quint8 m_bandDynamicsOn[BandCount] = {0, 0, 0, 0};
    // The default goes to the engine if dynamics are switched on before a ratio message has
    // arrived.
    float m_bandRatio[BandCount] = {3.0f, 3.0f, 3.0f, 3.0f};
    // Linear gain, already converted from the console's dB value, so it is sent without another
    // conversion.
    float m_bandThreshold[BandCount] = {0.1f, 0.1f, 0.1f, 0.1f};
    // Holds the engine value, 16 or 0, rather than a boolean.
    int m_bandDynamicsMode[BandCount] = {16, 16, 16, 16};
};

} // namespace EMS
