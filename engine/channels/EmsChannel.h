#pragma once

#include "engine/link/EngineRoute.h"

#include "engine/messages/ConsoleMessage.h"

#include <QObject>

#include <memory>

namespace Orvenna::Engine {
class IEngineMessageSender;
}

namespace EMS {

class BusSendModule;
class DelayModule;
class DynamicsModule;
class EqModule;
class FaderModule;
class FiltersModule;
class IMeterList;
class InputModule;
class InsertModule;
class OutputModule;
class PanModule;
class TubeModule;

// One console channel on the engine side: its strip modules and the links of its signal chain.
class EmsChannel : public QObject
{
    Q_OBJECT
public:
    // Channel types: 1 input, 2 aux bus, 3 group bus (and the master's halves), 4 matrix output, 5 solo bus.
    EmsChannel(IMeterList *meterList, int channelType, quint8 stereo, quint16 consoleNumber,
               quint16 engineChannel, quint16 bussNumber,
               std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, bool secondaryMaster,
               QObject *parent = nullptr);
    ~EmsChannel() override;

    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route);
    // The engine route that a console address naming a point of this channel stands for.
    EngineRoute routeForAddress(const EMS::ConsoleMessage &message) const;
    // Refused for changes to or from an input channel.
    virtual bool setChannelType(int channelType);
    virtual void applyStereo();
    void setAutomix(int active, int device);
    void initialise();

    int emsChannelType() const { return m_channelType; }
    quint8 stereoFlag() const { return m_stereo; }
    bool automixActive() const { return m_automixActive != 0; }
    quint16 consoleNumber() const { return m_consoleNumber; }
    quint16 engineChannel() const { return m_engineChannel; }
    quint16 channelBussNumber() const { return m_bussNumber; }

public slots:
    void preProcessingInsertOutputRouteChanged();

protected:
    void postFrame(const EngineMessage &frame) const;
    // Every module but the output takes the flag; the output only stores it.
    void setModulesStereo(quint8 stereo);
    InputModule *inputModule() const { return m_input; }
    FaderModule *faderModule() const { return m_fader; }
    BusSendModule *busSendModule() const { return m_busSends; }
    void refreshBusSends();

private:
    void processChannelParameter(const ConsoleMessage &message);
    void processInsert(const ConsoleMessage &message, EngineRoute route);
    void processPan(const ConsoleMessage &message, EngineRoute route);
    void rebuildSignalChain();

    const std::shared_ptr<Orvenna::Engine::IEngineMessageSender> m_sender;
    int m_channelType;
    quint8 m_stereo;
    int m_automixActive = 0;
    bool m_dynamicsFirst = false;
    const quint16 m_consoleNumber;
    const quint16 m_engineChannel;
    const quint16 m_bussNumber;

    InputModule *m_input;
    FiltersModule *m_filters;
    DelayModule *m_delay;
    TubeModule *m_tube;
    EqModule *m_equaliser;
    DynamicsModule *m_dynamics;
    FaderModule *m_fader;
    InsertModule *m_preInsert;
    InsertModule *m_postInsert;
    BusSendModule *m_busSends = nullptr;
    PanModule *m_panner = nullptr;
    OutputModule *m_output;
};

} // namespace EMS
