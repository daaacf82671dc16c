#pragma once

#include "engine/modules/EmsModule.h"

#include <QVector>

namespace EMS {

// An insert point of a strip; it also carries its links of the signal chain and, after the
// processing, the automixer insertion.
class InsertModule : public EmsModule
{
    Q_OBJECT
public:
    InsertModule(quint8 stereo, quint16 engineChannel, quint16 consoleNumber, int channelType,
                 LegRoutes source, LegRoutes destination,
                 std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent = nullptr);

    void setStereo(quint8 stereo) override;
    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override;
    void setSource(const LegRoutes &routes);
    void setDestination(const LegRoutes &routes);
    void setAutomix(int active, int device);
    void setChannelType(int channelType) { m_channelType = channelType; }
    // The return while switched in, else the dry source.
    LegRoutes outputRoutes() const { return m_switchedIn ? m_return : m_source; }
    const LegRoutes &sourceRoutes() const { return m_source; }

signals:
    void outputRouteChanged();

private:
    void applyRouting();
    void sendReturnTrims();
    void sendSendTrims();
    void setReturn(int leg, EngineRoute route);
    void disconnectInput(EngineRoute input);

    const quint16 m_consoleNumber;
    int m_channelType;
    bool m_switchedIn = false;
    int m_automixActive = 0;
    int m_automixDevice = 0;
    LegRoutes m_source;
    LegRoutes m_destination;
    LegRoutes m_return;
    QVector<EngineRoute> m_sendsA;
    QVector<EngineRoute> m_sendsB;
    EngineRoute m_automixRoute = 0;
    float m_returnTrim = 0.0f;
    float m_sendTrim = 0.0f;
};

} // namespace EMS
