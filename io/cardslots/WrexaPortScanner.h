#pragma once

#include "io/cardslots/IWrexaCardHardwareProvider.h"
#include "io/cardslots/IWrexaHardwareConformer.h"

#include "cardslot/IWrexaSlotListener.h"
#include "model/io/IWrexaPortScanner.h"
#include "model/io/WrexaCardModes.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace Tervane::Wrexa {
class IWrexaCard;
}

namespace Orvenna::Core {

class IIOHardwareFactory;
class IMeterStore;
class IPortDataLoader;
class IPortStructureConformer;
class ISamplerateSource;
class IWrexaPort;
class WrexaCard;
class WrexaCardController;

// Keeps the port of one card slot in step with the card in it. The slot listener of the card-slot
// library: it lives on the engine thread, where the library calls it. Every conform runs there too;
// callers on other threads post theirs, and a session's port load waits for its run.
class WrexaPortScanner : public QObject,
                         public IWrexaPortScanner,
                         public Tervane::Wrexa::IWrexaSlotListener,
                         public IWrexaHardwareConformer,
                         public IMadiCardConformer
{
    Q_OBJECT
public:
    WrexaPortScanner(std::shared_ptr<IWrexaPort> port, std::shared_ptr<WrexaCard> cardState,
                     std::shared_ptr<WrexaCardController> cardController,
                     std::shared_ptr<IIOHardwareFactory> hardwareFactory,
                     std::shared_ptr<ISamplerateSource> sampleRateSource,
                     std::shared_ptr<IPortDataLoader> portDataLoader,
                     std::shared_ptr<IPortStructureConformer> structureConformer,
                     std::shared_ptr<IMeterStore> meterStore);

    // IPortScanner
    void start() override;
    void applySessionData(std::weak_ptr<ISessionData> data) override;
    void sessionLoaded() override;
    void prepareSessionLoad() override;
    std::shared_ptr<IPort> port() const override;

    // IWrexaPortScanner
    std::shared_ptr<IWrexaCardState> card() const override;
    void setCurrentSyncSource(quint8 code) override;
    bool conformsToHardware() const override;
    bool connectedDeviceSupported() const override;
    void requestCardStatus() override;
    void conformToHardware() override;
    void resetPortData() override;
    void changeAmmCardFloor(MixerType group, float floor) override;
    void changeAmmCardEnabled(MixerType group, bool enabled) override;
    void changeAutomixerMemberMode(quint16 member, AutomixerMode mode) override;
    void changeAutomixerMemberWeight(quint16 member, float weight) override;

    std::shared_ptr<WrexaCard> cardState() const;

    // IWrexaHardwareConformer, IMadiCardConformer
    void conformSoft() override;
    void conformMadi(bool requestRack) override;
    void applyMadiTransmitMode(int portIndex) override;

    // IWrexaSlotListener
    void updateStarted(uint8_t target, uint8_t rackId) override;
    void updateFinished(uint8_t target, uint8_t rackId, bool success) override;
    void updateProgress(uint8_t target, uint8_t rackId, uint8_t percent) override;
    void cardStatusReceived(uint8_t temperature, uint32_t sampleRate, uint8_t firmwareVersion,
                            const std::string &fpgaDate) override;
    void statusFlagReceived(int value) override;
    void updateRequired(uint8_t target, uint8_t id, const std::string &availableVersion,
                        const std::string &runningVersion) override;
    void updateRequired(uint8_t target, uint8_t rackId, int runningVersion, int availableVersion) override;
    void restartCompleted() override;
    void cardReady() override;
    void echoReceived(const std::string &data) override;
    void hostEngineTypeReceived(uint8_t type) override;
    void cardRemoved() override;
    void genericCardDetected(int cardType, Tervane::Wrexa::GenericWrexaCardFactory &factory) override;
    void tarnakCardDetected(Tervane::Wrexa::TarnakWrexaCardFactory &factory) override;
    void aesCardDetected(Tervane::Wrexa::AesWrexaCardFactory &factory) override;
    void ammCardDetected(Tervane::Wrexa::AmmWrexaCardFactory &factory) override;
    void avbCardDetected(Tervane::Wrexa::AvbWrexaCardFactory &factory) override;
    void dante6496CardDetected(Tervane::Wrexa::Dante6496WrexaCardFactory &factory) override;
    void pellionCardDetected(Tervane::Wrexa::PellionWrexaCardFactory &factory) override;
    void madiCardDetected(Tervane::Wrexa::MadiWrexaCardFactory &factory) override;
    void micCardDetected(Tervane::Wrexa::MicWrexaCardFactory &factory) override;
    void optocoreCardDetected(Tervane::Wrexa::OptocoreWrexaCardFactory &factory) override;
    void klangCardDetected(Tervane::Wrexa::KlangWrexaCardFactory &factory) override;
    void chatServerAvailable(std::shared_ptr<Tervane::Wrexa::IChatServer> chatServer) override;

signals:
    void notifyRequestCardStatus();
    void notifyHostEngineType(bool force_type);
    void notifySetCurrentSyncSource();
    void notifyChangeAmmCardFloor(Orvenna::Core::MixerType group, float floor);
    void notifyChangeAutomixerMemberMode(quint16 member_number, Orvenna::Core::AutomixerMode mode);
    void notifyChangeAutomixerMemberWeight(quint16 member_number, float weight);

public slots:
    void onSampleRateChanged();
    void onRequestCardStatus();
    void onSetCurrentSyncSource();
    void onMadiTransmitModeChanged(Orvenna::Core::MadiTransmitMode mode);
    void onTarnakCardOperationModeChanged(Orvenna::Core::WrexaTarnakCardOperationMode mode);
    void onSocketControlModeChanged();
    void onChangedAmmCardFloor(Orvenna::Core::MixerType group, float floor);
    void onChangeAutomixerMemberMode(quint16 member_number, Orvenna::Core::AutomixerMode mode);
    void onChangeAutomixerMemberWeight(quint16 member_number, float weight);

private:
    // Conform routine; SOFT keeps the model and only adds and re-binds.
    void conform(bool soft, bool checkSession, const std::shared_ptr<IWrexaCardHardwareProvider> &provider);
    // Runs work on the scanner's thread: at once there, else posted (waiting for it when asked).
    void onScannerThread(std::function<void()> work, bool wait = false);
    template <typename Listener, typename Factory>
    void attach(const std::shared_ptr<Listener> &listener, Factory &factory);
    void attachPair(std::shared_ptr<IWrexaCardHardwareProvider> provider,
                    std::shared_ptr<Tervane::Wrexa::IWrexaCard> card);
    std::shared_ptr<Tervane::Wrexa::IWrexaCard> libraryCard() const;
    std::shared_ptr<IWrexaCardHardwareProvider> hardwareProvider() const;
    template <typename Capability> std::shared_ptr<Capability> cardAs() const;
    IWrexaCardHardwareProvider::HardwareList fixedHardware(int portDeviceType, int deviceType,
                                                           int cardType) const;

    std::recursive_mutex m_conformMutex;
    std::shared_ptr<IWrexaPort> m_port;
    std::shared_ptr<WrexaCard> m_cardState;
    std::shared_ptr<WrexaCardController> m_cardController;
    std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
    std::shared_ptr<ISamplerateSource> m_sampleRateSource;
    std::shared_ptr<IPortDataLoader> m_portDataLoader;
    std::shared_ptr<IPortStructureConformer> m_structureConformer;
    std::shared_ptr<IMeterStore> m_meterStore;
    std::atomic<quint8> m_syncSource{255};
    std::atomic<bool> m_sessionLoaded{false};
    // Replaced on the engine thread, read by the user interface.
    mutable std::mutex m_cardMutex;
    std::shared_ptr<Tervane::Wrexa::IWrexaCard> m_libraryCard;
    std::shared_ptr<IWrexaCardHardwareProvider> m_hardwareProvider;
    bool m_engineTypeMismatch = false;
};

} // namespace Orvenna::Core
