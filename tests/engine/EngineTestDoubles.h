/*
 * Gives engine tests a controller that keeps what it is told and a settings object with fixed
 * numbers. A test hands them over through their interfaces, drives the engine code, and then reads
 * the controller's public fields. Nothing here is locked, so the test itself has to order its
 * reads after the calls that fill the fields.
 */
#pragma once

// Stand-ins for the parts the engine side reaches outside this machine: the card-slot controller,
// and the console layout of the smaller console model.

#include "io/common/IWrexaController.h"
#include "io/common/IWrexaStatusListener.h"
#include "model/IEngineSettings.h"

#include <QByteArray>
#include <QSet>
#include <QVector>

#include <memory>
#include <utility>

namespace EngineTesting {

class RecordingWrexaController : public Orvenna::IWrexaController
{
public:
    void start() override { ++started; }
    void stop() override { ++stopped; }
    bool isSyncSourceAvailable(Orvenna::SyncSourceOption option) override
    {
        // Options up to SyncSourceLocalAes are available without setup; a higher one is available
        // once the test has put it into syncCapableSlots.
        return option <= Orvenna::SyncSourceLocalAes || syncCapableSlots.contains(option);
    }
    void setSyncSource(Orvenna::SyncSourceOption option) override { syncSources.append(option); }
    void disconnectCard(quint16) override {}
    void appendReceivedData(quint8 slotIndex, const QByteArray &data) override
    {
        receivedData.append({slotIndex, data});
    }
    void requestCardStatus(quint16) override {}
    void startFullCardUpdate(quint16) override {}
    void startTivaFirmwareUpdate(quint16, const QString &) override {}
    void startFpgaFirmwareUpdate(quint16, const QString &) override {}
    void conformSlotToHardware(quint16) override {}
    void resetPortData(quint16) override {}
    void addStatusListener(const std::shared_ptr<Orvenna::IWrexaStatusListener> &listener) override
    {
        listeners.append(listener);
    }

    // The card-slot options (3, 4) whose card can provide a clock.
    QSet<Orvenna::SyncSourceOption> syncCapableSlots;
    QVector<Orvenna::SyncSourceOption> syncSources;
    QVector<std::pair<quint8, QByteArray>> receivedData;
    // Held weakly, so registering a listener here does not keep it alive; a test has to lock the
    // pointer and gets null once the owners have let go.
    QVector<std::weak_ptr<Orvenna::IWrexaStatusListener>> listeners;
    int started = 0;
    int stopped = 0;
};

// The console layout of the smaller model: 48 inputs and 16 buses.
class SmallConsoleSettings : public Orvenna::Engine::IEngineSettings
{
public:
    bool rackAutoUpdate() const override { return true; }
    int cardSlotLoggingLevel() const override { return 1; }
    quint16 firstInputChannelNumber() const override { return 0; }
    // The numbering has gaps: inputs take 0 to 47 and buses 64 to 79, so 50 belongs to neither.
    quint16 firstBusChannelNumber() const override { return 64; }
    quint16 masterChannelNumber() const override { return 88; }
    quint16 firstSoloChannelNumber() const override { return 100; }
    // Fits the channel numbers: first bus channel 64 plus 24 gives 88, the master channel.
    quint16 masterBusNumber() const override { return 24; }
    quint16 inputChannelCount() const override { return 48; }
    quint16 busChannelCount() const override { return 16; }
    quint16 soloChannelCount() const override { return 2; }
    quint16 matrixChannelCount() const override { return 8; }
    quint16 matrixInputCount() const override { return 10; }
};

} // namespace EngineTesting
