/*
 * Declares the object that stands between console messages and the engine link and that owns the
 * engine-side modules. Console messages enter through processConsoleMessage() and engine messages
 * through receiveEngineMessage(), with private helpers declared per subject for both ways.
 * Channels, matrix modules and effect slots are held by unique_ptr, while the messenger, logger
 * and card-slot controller are shared with the caller. Two timers and the fields for code dates
 * and sample rates hold the polling state.
 */
#pragma once

#include "engine/IEngineManager.h"
#include "engine/link/EngineRoute.h"

#include <QHash>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

namespace Common {
class ILogger;
}

namespace Orvenna {
class IWrexaController;
}

namespace Orvenna::Engine {
class IConsoleChannel;
class IEngineSettings;
class NoSoloSource;
} // namespace Orvenna::Engine

namespace EMS {

class EffectSlot;
class EngineMessenger;
class GraphicEqs;
class HeadphoneMonitor;
class MatrixModule;
class MeterList;
class OscAddressDictionary;
class SpectrumAnalyser;

// Builds the engine side for the console layout, boots the engine, dispatches console messages by
// kind, polls code dates and sample rates and interprets the engine's replies. Lives on "EngineThread".
class EngineManager : public IEngineManager
{
    Q_OBJECT
public:
    static constexpr int EffectSlotCount = 8;

    EngineManager(bool warmBoot, std::shared_ptr<Common::ILogger> logger,
                  const Orvenna::Engine::IEngineSettings &settings,
                  std::shared_ptr<Orvenna::IWrexaController> cardSlotController,
                  std::shared_ptr<EngineMessenger> messenger);
    // Needs its definition where MeterList, MatrixModule, EffectSlot and the other
    // forward-declared types held by unique_ptr are complete, because their deletion is compiled
    // there. Defaulting it in this header would force those headers on whoever includes it.
    ~EngineManager() override;

    void processConsoleMessage(const EMS::ConsoleMessage &message) override;
    void processMeterMessage(EMS::MeterMessageType type, float value) override;
    void stop() override;
    void enableSending() override;
    void disableSending(bool firstLoad) override;
    void beforeReload() override;
    void setSyncSource(int option) override;
    SoloChannel *soloChannel(int index) const override;

    // The engine route that a console address stands for; 0 for none.
    EngineRoute routeForAddress(const EMS::ConsoleMessage &address) const;

public slots:
    void sendEngineMessage(EMS::EngineMessage message) override;
    void createAndSendEngineMessage(ushort channel, ushort port_band_buss,
                                    EMS::EngineMessage::EngineModule module, uchar parameter, float value);
    void receiveEngineMessage(EMS::EngineMessage message);
    void requestCodeDates();
    void requestSampleRates();

private:
    void buildChannels(const Orvenna::Engine::IEngineSettings &settings);
    void boot();
    void registerIoMeters();
    EngineRoute resolveRoute(const EMS::ConsoleMessage &message) const;
    EngineRoute soloRoute(const EMS::ConsoleMessage &address) const;
    Orvenna::Engine::IConsoleChannel *consoleChannel(quint16 number) const;
    SoloChannel *soloChannelByNumber(quint16 number) const;
    void processSolo(const EMS::ConsoleMessage &message);
    void processFx(const EMS::ConsoleMessage &message);
    void processIo(const EMS::ConsoleMessage &message);
    void postIo(const EMS::ConsoleMessage &message, quint16 port, quint8 parameter, const QVariant &payload);
    void receiveSystemMessage(const EMS::EngineMessage &message);
    void receiveSampleRate(const EMS::EngineMessage &message);
    void receiveSerialData(const EMS::EngineMessage &message);
    void receiveStatusBlock(const EMS::EngineMessage &message);
    void post(const EngineMessage &message);

    // Members are destroyed in reverse order, so this reference to the messenger is released last,
    // after the modules declared below are gone.
    const std::shared_ptr<EngineMessenger> m_messenger;
    const std::shared_ptr<Common::ILogger> m_logger;
    const std::shared_ptr<Orvenna::IWrexaController> m_cardSlotController;
    const bool m_warmBoot;
    std::shared_ptr<const OscAddressDictionary> m_dictionary;
    std::shared_ptr<Orvenna::Engine::NoSoloSource> m_noSoloSource;
    std::unique_ptr<MeterList> m_meterList;
    // A QTimer must be started and stopped in the thread it lives in. moveToThread() on the
    // manager takes a member timer along only if the manager was set as its parent.
    QTimer m_codeDateTimer;
    QTimer m_sampleRateTimer;
    QDate m_sharcCodeDate;
    QDate m_fpgaCodeDate;
    // The braces zero all seven rates, so an entry reads as 0 until a rate is stored in it.
    std::array<float, 7> m_sampleRates{};
    std::shared_ptr<HeadphoneMonitor> m_headphoneMonitor;
    std::vector<std::unique_ptr<SoloChannel>> m_soloChannels;
    std::vector<std::unique_ptr<Orvenna::Engine::IConsoleChannel>> m_consoleChannels;
    // Holds non-owning pointers, so an entry must not outlive its channel in m_consoleChannels.
    // Growth of that vector moves the unique_ptrs but not the channels themselves.
    QHash<quint16, Orvenna::Engine::IConsoleChannel *> m_channelsByNumber;
    std::vector<std::unique_ptr<MatrixModule>> m_matrixModules;
    std::vector<std::unique_ptr<EffectSlot>> m_effectSlots;
    std::shared_ptr<GraphicEqs> m_graphicEqs;
    std::shared_ptr<SpectrumAnalyser> m_analyser;
};

} // namespace EMS
