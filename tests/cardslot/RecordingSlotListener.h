#pragma once

// A slot listener that records its callbacks as text and, when asked, creates the generic and MADI
// cards it is offered, with recording family listeners.

#include "cardslot/IWrexaSlotListener.h"
#include "cardslot/WrexaMessage.h"
#include "cardslot/cards/IGenericWrexaCard.h"
#include "cardslot/cards/IWrexaKlangCard.h"
#include "cardslot/cards/IWrexaMadiCard.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace WrexaTest {

using namespace Tervane::Wrexa;

// The five reports every card family gives, recorded as text.
template <typename IListener> class RecordingCardListener : public IListener
{
public:
    void portInputSamplerateChanged(uint8_t port, uint32_t rate) override
    {
        record("portInputSamplerateChanged " + std::to_string(port) + " " + std::to_string(rate));
    }
    void inputSamplerateWarning(uint8_t port, uint32_t rate) override
    {
        record("inputSamplerateWarning " + std::to_string(port) + " " + std::to_string(rate));
    }
    void syncSourceChanged(uint8_t source, bool automatic) override
    {
        record("syncSourceChanged " + std::to_string(source) + (automatic ? " auto" : " fixed"));
    }
    void portLockedToFrameChanged(uint8_t port, bool locked) override
    {
        record("portLockedToFrameChanged " + std::to_string(port) + (locked ? " true" : " false"));
    }
    void backplaneRateChanged(uint8_t rate) override
    {
        record("backplaneRateChanged " + std::to_string(rate));
    }

    void record(const std::string &event) { events.push_back(event); }
    bool has(const std::string &event) const
    {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    std::vector<std::string> events;
};

class RecordingGenericCardListener : public RecordingCardListener<IGenericWrexaCardListener>
{
public:
    void messageReceived(const WrexaMessage &message) override
    {
        record("messageReceived " + std::to_string(int(message.type())));
    }
};

class RecordingMadiCardListener : public RecordingCardListener<IWrexaMadiCardListener>
{
public:
    void transmitModeChanged(uint8_t port, int32_t mode, uint8_t, bool, bool) override
    {
        record("transmitModeChanged " + std::to_string(port) + " " + std::to_string(mode));
    }
    void receiveStatusChanged(uint8_t, uint8_t, bool) override {}
    void automaticSrcChanged(bool) override {}
    void samplerateConversionErrorChanged(bool) override {}
    void samplerateConversionDirectionChanged(uint8_t) override {}
    void deviceTypeChanged(uint8_t port, int32_t deviceType) override
    {
        record("deviceTypeChanged " + std::to_string(port) + " " + std::to_string(deviceType));
    }
    void portModeChanged(uint8_t) override {}
    void rackDetailsChanged(uint8_t, const MadiRackDetails &) override {}
    void rackTypeChanged(uint8_t port, uint8_t rackId, uint32_t rackType) override
    {
        record("rackTypeChanged " + std::to_string(port) + " " + std::to_string(rackId) + " " +
               std::to_string(rackType));
    }
    void rackCardTypeChanged(uint8_t rackId, uint8_t slot, uint32_t cardType) override
    {
        record("rackCardTypeChanged " + std::to_string(rackId) + " " + std::to_string(slot) + " " +
               std::to_string(cardType));
    }
    void socketGainChanged(uint8_t, float) override {}
    void socketPhantomPowerChanged(uint8_t, bool) override {}
    void socketInputPadChanged(uint8_t, bool) override {}
    void socketParameter4700Changed(uint8_t, uint8_t) override {}
    void socketParameter6200Changed(uint8_t, uint32_t) override {}
    void socketParameter4600Changed(uint8_t, bool) override {}
};

class RecordingKlangCardListener : public RecordingCardListener<IWrexaKlangCardListener>
{
public:
    void onKlangSerialNumberChanged(const std::string &serialNumber) override
    {
        record("serialNumber " + serialNumber);
    }
    void onKlangDeviceNameChanged(const std::string &deviceName) override
    {
        record("deviceName " + deviceName);
    }
    void onKlangVersionChanged(uint8_t major, uint8_t minor, uint8_t patch) override
    {
        record("version " + std::to_string(major) + "." + std::to_string(minor) + "." +
               std::to_string(patch));
    }
    void onKlangUsbLogWriteResult(uint8_t result) override { record("usbLog " + std::to_string(result)); }
    void onKlangPortsChanged(uint16_t receivePort, uint16_t sendPort) override
    {
        record("ports " + std::to_string(receivePort) + " " + std::to_string(sendPort));
    }
    void onKlangStaticIpConfigChanged(uint32_t, uint32_t, uint32_t, bool) override { record("staticIp"); }
    void onKlangDynamicIpConfigChanged(uint32_t, uint32_t, uint32_t) override { record("dynamicIp"); }
};

class RecordingUpdateListener : public IWrexaCardUpdateListener
{
public:
    void updateStarted(uint8_t target, uint8_t rackId) override
    {
        events.push_back("updateStarted " + std::to_string(target) + " " + std::to_string(rackId));
    }
    void updateFinished(uint8_t target, uint8_t rackId, bool success) override
    {
        events.push_back("updateFinished " + std::to_string(target) + " " + std::to_string(rackId) +
                         (success ? " true" : " false"));
    }
    void updateProgress(uint8_t target, uint8_t, uint8_t percent) override
    {
        progress.push_back(percent);
        lastProgressTarget = target;
    }

    std::vector<std::string> events;
    std::vector<int> progress;
    int lastProgressTarget = -1;
};

class RecordingSlotListener : public IWrexaSlotListener
{
public:
    void updateStarted(uint8_t target, uint8_t rackId) override { updates.updateStarted(target, rackId); }
    void updateFinished(uint8_t target, uint8_t rackId, bool success) override
    {
        updates.updateFinished(target, rackId, success);
    }
    void updateProgress(uint8_t target, uint8_t rackId, uint8_t percent) override
    {
        updates.updateProgress(target, rackId, percent);
    }
    void cardStatusReceived(uint8_t temperature, uint32_t sampleRate, uint8_t firmwareVersion,
                            const std::string &fpgaDate) override
    {
        lastFpgaDate = fpgaDate;
        record("cardStatusReceived " + std::to_string(temperature) + " " + std::to_string(sampleRate) + " " +
               std::to_string(firmwareVersion) + " " + std::to_string(fpgaDate.size()));
    }
    void statusFlagReceived(int value) override { record("statusFlagReceived " + std::to_string(value)); }
    void updateRequired(uint8_t target, uint8_t id, const std::string &, const std::string &) override
    {
        record("updateRequired " + std::to_string(target) + " " + std::to_string(id));
    }
    void updateRequired(uint8_t target, uint8_t rackId, int runningVersion, int availableVersion) override
    {
        record("updateRequired " + std::to_string(target) + " " + std::to_string(rackId) + " " +
               std::to_string(runningVersion) + " " + std::to_string(availableVersion));
    }
    void restartCompleted() override { record("restartCompleted"); }
    void cardReady() override { record("cardReady"); }
    void echoReceived(const std::string &data) override { record("echoReceived " + data); }
    void hostEngineTypeReceived(uint8_t type) override
    {
        record("hostEngineTypeReceived " + std::to_string(type));
    }
    void cardRemoved() override { record("cardRemoved"); }
    void genericCardDetected(int cardType, GenericWrexaCardFactory &factory) override
    {
        record("genericCardDetected " + std::to_string(cardType) + " " + std::to_string(factory.cardType()));
        if (createCards)
            genericCard = factory.create(genericListener);
    }
    void tarnakCardDetected(TarnakWrexaCardFactory &) override { record("tarnakCardDetected"); }
    void aesCardDetected(AesWrexaCardFactory &) override { record("aesCardDetected"); }
    void ammCardDetected(AmmWrexaCardFactory &) override { record("ammCardDetected"); }
    void avbCardDetected(AvbWrexaCardFactory &) override { record("avbCardDetected"); }
    void dante6496CardDetected(Dante6496WrexaCardFactory &) override { record("dante6496CardDetected"); }
    void pellionCardDetected(PellionWrexaCardFactory &) override { record("pellionCardDetected"); }
    void madiCardDetected(MadiWrexaCardFactory &factory) override
    {
        record("madiCardDetected " + std::to_string(factory.cardType()));
        if (createCards)
            madiCard = factory.create(madiListener);
    }
    void micCardDetected(MicWrexaCardFactory &) override { record("micCardDetected"); }
    void optocoreCardDetected(OptocoreWrexaCardFactory &) override { record("optocoreCardDetected"); }
    void klangCardDetected(KlangWrexaCardFactory &factory) override
    {
        record("klangCardDetected");
        if (createCards)
            klangCard = factory.create(klangListener);
    }
    void chatServerAvailable(std::shared_ptr<IChatServer> chatServer) override
    {
        record(chatServer ? "chatServerAvailable" : "chatServerAvailable null");
    }

    void record(const std::string &event) { events.push_back(event); }
    int count(const std::string &event) const { return int(std::count(events.begin(), events.end(), event)); }
    // Events whose text starts with prefix.
    int countStartingWith(const std::string &prefix) const
    {
        return int(std::count_if(events.begin(), events.end(),
                                 [&](const std::string &event) { return event.rfind(prefix, 0) == 0; }));
    }
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    bool createCards = true;
    std::vector<std::string> events;
    std::string lastFpgaDate;
    RecordingUpdateListener updates;
    std::shared_ptr<RecordingGenericCardListener> genericListener =
        std::make_shared<RecordingGenericCardListener>();
    std::shared_ptr<RecordingMadiCardListener> madiListener = std::make_shared<RecordingMadiCardListener>();
    std::shared_ptr<RecordingKlangCardListener> klangListener =
        std::make_shared<RecordingKlangCardListener>();
    std::shared_ptr<IGenericWrexaCard> genericCard;
    std::shared_ptr<IWrexaKlangCard> klangCard;
    std::shared_ptr<IWrexaMadiCard> madiCard;
};

} // namespace WrexaTest
