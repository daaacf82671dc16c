#pragma once

#include "engine/modules/MeteredModule.h"

namespace EMS {

class DynamicsMessageQueue;

// The dynamics block: three multiband processors and the keyed processor with its key input.
class DynamicsModule : public MeteredModule
{
    Q_OBJECT
public:
    DynamicsModule(IMeterList *meterList, quint8 stereo, quint16 engineChannel, quint16 consoleNumber,
                   LegRoutes source, bool secondaryMaster,
                   std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent = nullptr);
    ~DynamicsModule() override;

    void setStereo(quint8 stereo) override;
    // Defers keyed-processor messages while a type change settles.
    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
    void registerMeter(quint8 subIndex, quint8 meterParameter) override;
    void unregisterMeter(quint8 subIndex, quint8 meterParameter) override;

    void setSource(const LegRoutes &routes);
    // Cold-boot frames: multiband type, monitor modes and key input.
    void initialise();
    const LegRoutes &inputPoints() const { return m_inputPoints; }
    const LegRoutes &outputRoutes() const { return m_outputRoutes; }

public slots:
    // The immediate handler, also fed by the deferral queue.
    void handleConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route);

private:
    static constexpr int KeyedProcessor = 3;

    void sendAsIs(const ConsoleMessage &message);
    void sendBand(int band, quint8 parameter, const QVariant &value, bool replaceable = true);
    void changeProcessorType(int subIndex, int type);
    void sendMultibandTypeFrames();
    void registerMultibandMeters();
    void sendMonitorModes();
    void sendKeySelect();
    void sendKeyInput();
    void sendStereoLink();
    void changeListen(int subIndex, bool listen);

    DynamicsMessageQueue *const m_queue;
    const LegRoutes m_inputPoints;
    const LegRoutes m_outputRoutes;
    const bool m_secondaryMaster;
    LegRoutes m_source;
    int m_multibandType = 0;
    int m_keyedType = 1;
    EngineRoute m_keySource = 0;
    quint8 m_multibandOn = 0;
    quint8 m_keyedOn = 0;
    quint8 m_bandOn[3] = {1, 1, 1};
    quint8 m_listen[4] = {0, 0, 0, 0};
};

} // namespace EMS
