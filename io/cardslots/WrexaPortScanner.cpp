/*
 * Keeps the port of one card slot in step with the card in it. The card library reports a card
 * together with a factory; the scanner makes a listener that also provides the hardware list,
 * creates the card with it, stores the pair under m_cardMutex and conforms the port. Settings
 * travel the other way: port signals and change requests are queued to the scanner's thread, where
 * slots pass them on if the card has the matching interface. After prepareSessionLoad, conforms
 * that check the session are skipped until sessionLoaded. Call start to receive changes of the
 * port and sample rate.
 */
#include "io/cardslots/WrexaPortScanner.h"

#include "io/cardslots/StructureConformers.h"
#include "io/cardslots/WrexaCard.h"
#include "io/cardslots/WrexaCardController.h"
#include "io/listeners/GenericWrexaCardListener.h"
#include "io/listeners/WrexaAesCardListener.h"
#include "io/listeners/WrexaAmmCardListener.h"
#include "io/listeners/WrexaAvbCardListener.h"
#include "io/listeners/WrexaDante6496CardListener.h"
#include "io/listeners/WrexaDanteCardListener.h"
#include "io/listeners/WrexaKlangCardListener.h"
#include "io/listeners/WrexaMadiCardListener.h"
#include "io/listeners/WrexaMicCardListener.h"
#include "io/listeners/WrexaPellionCardListener.h"
#include "io/listeners/WrexaTarnakCardListener.h"
#include "io/ports/IIOHardwareFactory.h"
#include "io/ports/IPortDataLoader.h"
#include "io/ports/SessionHardwareProvider.h"

#include "assembly/console/NotificationCenter.h"
#include "cardslot/cards/IGenericWrexaCard.h"
#include "cardslot/cards/IWrexaAesCard.h"
#include "cardslot/cards/IWrexaAmmCard.h"
#include "cardslot/cards/IWrexaAvbCard.h"
#include "cardslot/cards/IWrexaDante6496Card.h"
#include "cardslot/cards/IWrexaKlangCard.h"
#include "cardslot/cards/IWrexaMadiCard.h"
#include "cardslot/cards/IWrexaMicCard.h"
#include "cardslot/cards/IWrexaPellionCard.h"
#include "cardslot/cards/IWrexaTarnakCard.h"
#include "model/io/HardwareDevice.h"
#include "model/io/IIODevice.h"
#include "model/io/ISamplerateSource.h"
#include "model/io/IWrexaPort.h"
#include "model/io/WrexaPortSignals.h"

#include <QThread>

#include <cmath>

namespace Orvenna::Core {

namespace {

constexpr quint8 ThisHostEngineType = 2;
// The socket control mode in which a Dante 6496 card is set to receive only.
constexpr int ReadOnlySocketControl = 1;
constexpr int UnknownDeviceType = 24;
// Supported at 48 kHz only, see connectedDeviceSupported.
constexpr int HosvarRackDeviceType = 19;
constexpr int DanteCardType = 27;
constexpr int OptocoreCardType = 28;

bool isMadiCardType(uint32_t cardType)
{
    return cardType == 20 || cardType == 24;
}

} // namespace

WrexaPortScanner::WrexaPortScanner(std::shared_ptr<IWrexaPort> port, std::shared_ptr<WrexaCard> cardState,
                                   std::shared_ptr<WrexaCardController> cardController,
                                   std::shared_ptr<IIOHardwareFactory> hardwareFactory,
                                   std::shared_ptr<ISamplerateSource> sampleRateSource,
                                   std::shared_ptr<IPortDataLoader> portDataLoader,
                                   std::shared_ptr<IPortStructureConformer> structureConformer,
                                   std::shared_ptr<IMeterStore> meterStore)
    : m_port(std::move(port)), m_cardState(std::move(cardState)), m_cardController(std::move(cardController)),
      m_hardwareFactory(std::move(hardwareFactory)), m_sampleRateSource(std::move(sampleRateSource)),
      m_portDataLoader(std::move(portDataLoader)), m_structureConformer(std::move(structureConformer)),
      m_meterStore(std::move(meterStore))
{
    // Queued connections copy their arguments into events, which needs these types known to Qt by
    // name; without that the call would be dropped with a runtime warning.
    qRegisterMetaType<quint16>("quint16");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<Orvenna::Core::MixerType>("Orvenna::Core::MixerType");
    qRegisterMetaType<Orvenna::Core::AutomixerMode>("Orvenna::Core::AutomixerMode");
    qRegisterMetaType<Orvenna::Core::MadiTransmitMode>("Orvenna::Core::MadiTransmitMode");
    qRegisterMetaType<Orvenna::Core::WrexaTarnakCardOperationMode>(
        "Orvenna::Core::WrexaTarnakCardOperationMode");
    // The scanner connects its own signals to its own slots as queued, so the public change
    // methods return at once and the card is addressed from the scanner's thread.
    connect(this, &WrexaPortScanner::notifyRequestCardStatus, this, &WrexaPortScanner::onRequestCardStatus,
            Qt::QueuedConnection);
    connect(this, &WrexaPortScanner::notifyChangeAmmCardFloor, this, &WrexaPortScanner::onChangedAmmCardFloor,
            Qt::QueuedConnection);
    connect(this, &WrexaPortScanner::notifyChangeAutomixerMemberMode, this,
            &WrexaPortScanner::onChangeAutomixerMemberMode, Qt::QueuedConnection);
    connect(this, &WrexaPortScanner::notifyChangeAutomixerMemberWeight, this,
            &WrexaPortScanner::onChangeAutomixerMemberWeight, Qt::QueuedConnection);
    connect(this, &WrexaPortScanner::notifySetCurrentSyncSource, this,
            &WrexaPortScanner::onSetCurrentSyncSource, Qt::QueuedConnection);
}

// Meant to be called once: a second call would add the connections again and run each slot twice
// per signal.
void WrexaPortScanner::start()
{
    // The port may emit from another thread, hence the queued connections, which bring the slots
    // to the scanner's thread.
    if (WrexaPortSignals *portSignals = m_port->signalSource()) {
        connect(portSignals, &WrexaPortSignals::madiTransmitModeChanged, this,
                &WrexaPortScanner::onMadiTransmitModeChanged, Qt::QueuedConnection);
        connect(portSignals, &WrexaPortSignals::wrexaTarnakCardOperationModeChanged, this,
                &WrexaPortScanner::onTarnakCardOperationModeChanged, Qt::QueuedConnection);
        connect(portSignals, &WrexaPortSignals::socketControlModeChanged, this,
                &WrexaPortScanner::onSocketControlModeChanged, Qt::QueuedConnection);
    }
    if (m_sampleRateSource)
        connect(m_sampleRateSource.get(), &ISamplerateSource::sampleRateChanged, this,
                &WrexaPortScanner::onSampleRateChanged, Qt::QueuedConnection);
}

// Rebuilds the port from a new session and returns when that is done. The weak pointer is locked
// inside the work, so the scanner itself does not extend the session's life.
void WrexaPortScanner::applySessionData(std::weak_ptr<ISessionData> data)
{
    onScannerThread(
        [this, data] {
            // Must come before the loader runs, because clearDevices also removes the routes of
            // the sockets that the loader is given.
            m_port->clearDevices();
            m_port->setPortDeviceType(0);
            m_port->setSessionData(data.lock());
            if (m_portDataLoader)
                m_portDataLoader->loadWrexaPort(m_port.get(), m_port->senderSockets(),
                                                m_port->receiverSockets());
            m_port->notifySocketControlModeChanged();
            // The hardware is collected from the port just loaded, not from the card, so this step
            // also works with an empty slot.
            auto sessionHardware = std::make_shared<SessionHardwareProvider>(m_hardwareFactory);
            sessionHardware->collectPortHardware(*m_port);
            // A hard conform without the session check: the session may still be marked as loading
            // here, and the check would skip it.
            conform(false, false, sessionHardware);
        },
        true);
}

void WrexaPortScanner::sessionLoaded()
{
    // Set before the work is handed over, as the conform below would otherwise return at its
    // session check.
    m_sessionLoaded = true;
    onScannerThread([this] { conform(true, true, hardwareProvider()); });
}

// Holds back the conforms triggered by cards and users while a session loads. The one in
// applySessionData still runs, as it does not ask for the check.
void WrexaPortScanner::prepareSessionLoad()
{
    m_sessionLoaded = false;
}

std::shared_ptr<IPort> WrexaPortScanner::port() const
{
    return m_port;
}

std::shared_ptr<IWrexaCardState> WrexaPortScanner::card() const
{
    return m_cardState;
}

std::shared_ptr<WrexaCard> WrexaPortScanner::cardState() const
{
    return m_cardState;
}

void WrexaPortScanner::setCurrentSyncSource(quint8 code)
{
    // Stored before the signal. The slot reads the code when it runs, so quick calls in a row end
    // with the latest code on the card.
    m_syncSource = code;
    emit notifySetCurrentSyncSource();
}

// With no card the hardware list is empty, so the port conforms only if it has no devices.
bool WrexaPortScanner::conformsToHardware() const
{
    const auto provider = hardwareProvider();
    return m_port->conformsTo(provider ? provider->hardwareDevices() : IWrexaPort::HardwareList());
}

// An empty slot counts as supported. A Hosvar rack needs a known rate of 48 kHz: at 96 kHz, or
// with no sample rate source, the answer is false.
bool WrexaPortScanner::connectedDeviceSupported() const
{
    const auto provider = hardwareProvider();
    if (!provider)
        return true;
    for (const auto &device : provider->hardwareDevices()) {
        if (device->deviceType() == UnknownDeviceType)
            return false;
        if (device->deviceType() == HosvarRackDeviceType &&
            (!m_sampleRateSource || m_sampleRateSource->sampleRate() != SampleRate48kHz))
            return false;
    }
    return true;
}

void WrexaPortScanner::requestCardStatus()
{
    emit notifyRequestCardStatus();
}

// A hard conform to the connected card, moved to the scanner's thread without waiting for the
// result.
void WrexaPortScanner::conformToHardware()
{
    onScannerThread([this] { conform(false, true, hardwareProvider()); });
}

void WrexaPortScanner::resetPortData()
{
    onScannerThread([this] {
        m_cardState->logLine(2) << "Reseting port data...";
        // Emptying the port first lets the conform rebuild it from the hardware instead of
        // adapting the old devices.
        m_port->clearDevices();
        m_port->setPortDeviceType(0);
        conform(false, true, hardwareProvider());
    });
}

void WrexaPortScanner::changeAmmCardFloor(MixerType group, float floor)
{
    emit notifyChangeAmmCardFloor(group, floor);
}

void WrexaPortScanner::changeAmmCardEnabled(MixerType, bool) {}

void WrexaPortScanner::changeAutomixerMemberMode(quint16 member, AutomixerMode mode)
{
    emit notifyChangeAutomixerMemberMode(member, mode);
}

void WrexaPortScanner::changeAutomixerMemberWeight(quint16 member, float weight)
{
    emit notifyChangeAutomixerMemberWeight(member, weight);
}

// Runs on the calling thread, without the hop that conformToHardware makes.
void WrexaPortScanner::conformSoft()
{
    conform(true, true, hardwareProvider());
}

// Rack information is requested after the conform, and only if the card is a MADI card.
void WrexaPortScanner::conformMadi(bool requestRack)
{
    conform(true, true, hardwareProvider());
    if (const auto madi = cardAs<Tervane::Wrexa::IWrexaMadiCard>(); madi && requestRack)
        madi->requestRackInfo();
}

// Sets one port of the card, where onMadiTransmitModeChanged sets both.
void WrexaPortScanner::applyMadiTransmitMode(int portIndex)
{
    if (const auto madi = cardAs<Tervane::Wrexa::IWrexaMadiCard>())
        madi->setTransmitMode(uint32_t(portIndex), m_port->madiTransmitMode());
}

// Fits the port to the provider's hardware, announces it and then follows up with the card. A null
// provider means an empty hardware list. With checkSession the call does nothing but log while a
// session is loading.
void WrexaPortScanner::conform(bool soft, bool checkSession,
                               const std::shared_ptr<IWrexaCardHardwareProvider> &provider)
{
    m_cardState->logLine(2) << "Conform started with type: " << (soft ? "SOFT" : "HARD");
    if (checkSession && !m_sessionLoaded) {
        m_cardState->logLine(2) << "Unable to conform. Session loading in progress...";
        return;
    }
    {
        // Lets one thread change the port structure at a time; being recursive, it also allows the
        // same thread to enter again. It is released before the signals below go out.
        std::lock_guard<std::recursive_mutex> lock(m_conformMutex);
        if (m_structureConformer)
            m_structureConformer->conform(*m_port,
                                          provider ? provider->hardwareDevices() : IWrexaPort::HardwareList(),
                                          soft ? SoftConform : HardConform);
    }
    m_port->notifyHardwareConformed();
    const auto card = libraryCard();
    // Read-only mode asks the card for its status, and a Dante 6496 card for its socket parameters
    // too.
    if (m_port->socketControlMode() == ReadOnlySocketControl && card) {
        card->requestCardStatus();
        if (const auto dante = cardAs<Tervane::Wrexa::IWrexaDante6496Card>())
            dante->requestSocketParameters();
    }
    const auto madi = cardAs<Tervane::Wrexa::IWrexaMadiCard>();
    const MadiTransmitMode mode = m_port->madiTransmitMode();
    // With a rack, only MadiAuto and MadiQuennetControl may stay. In any other mode the port is
    // switched if its first device is a rack as well. The port's setter accepts this, because it
    // refuses just the modes above MadiQuennetControl.
    if (madi && madi->isRackConnected() && mode != MadiAuto && mode != MadiQuennetControl) {
        const auto first = m_port->weakDevice(0).lock();
        if (first && isRackDeviceType(first->deviceType())) {
            m_cardState->logLine(2) << "Rack connected but MADI mode is not correct. "
                                    << "Forcing MADI transmit mode to QuennetControl.";
            m_port->setMadiTransmitMode(MadiQuennetControl);
        }
    }
}

void WrexaPortScanner::onScannerThread(std::function<void()> work, bool wait)
{
    // Runs the work directly when already on the right thread: a blocking queued call to the own
    // thread would wait for itself forever.
    if (QThread::currentThread() == thread()) {
        work();
        return;
    }
    // The scanner's thread must run an event loop, or queued work never starts and a waiting
    // caller stays blocked.
    QMetaObject::invokeMethod(this, std::move(work),
                              wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

// Hands out a shared pointer, so the card stays alive while in use even if cardRemoved runs in the
// meantime.
std::shared_ptr<Tervane::Wrexa::IWrexaCard> WrexaPortScanner::libraryCard() const
{
    std::lock_guard<std::mutex> lock(m_cardMutex);
    return m_libraryCard;
}

std::shared_ptr<IWrexaCardHardwareProvider> WrexaPortScanner::hardwareProvider() const
{
    std::lock_guard<std::mutex> lock(m_cardMutex);
    return m_hardwareProvider;
}

// Gives null both for an empty slot and for a card without this interface, so callers need a
// single test.
template <typename Capability> std::shared_ptr<Capability> WrexaPortScanner::cardAs() const
{
    return std::dynamic_pointer_cast<Capability>(libraryCard());
}

// The card is told 2 at 96 kHz and 1 at any other rate or without a source.
void WrexaPortScanner::onSampleRateChanged()
{
    if (const auto madi = cardAs<Tervane::Wrexa::IWrexaMadiCard>())
        madi->setConsoleSamplerate(
            m_sampleRateSource && m_sampleRateSource->sampleRate() == SampleRate96kHz ? 2 : 1);
}

void WrexaPortScanner::onRequestCardStatus()
{
    if (const auto card = libraryCard())
        card->requestCardStatus();
}

void WrexaPortScanner::onSetCurrentSyncSource()
{
    const auto card = libraryCard();
    if (!card)
        return;
    const quint8 source = m_syncSource;
    // On MADI cards the codes 0 and 1 mean automatic sync: type 20 with code 1 calls
    // setAutoSyncSource, with code 2 setSyncSource(2). Other cards get the code unchanged.
    if (isMadiCardType(card->cardType()) && source < 2)
        card->setAutoSyncSource();
    else
        card->setSyncSource(source);
}

void WrexaPortScanner::onMadiTransmitModeChanged(MadiTransmitMode mode)
{
    const auto madi = cardAs<Tervane::Wrexa::IWrexaMadiCard>();
    if (!madi)
        return;
    // Goes by enum order: modes after MadiQuennetControl switch this on, MadiQuennetControl and
    // those before it switch it off.
    madi->setAutoSrc(mode > MadiQuennetControl ? 1 : 0);
    madi->setTransmitModeBoth(mode);
    // Asked after the new mode is set, so that the request follows the change.
    if (madi->isRackConnected())
        madi->requestRackInfo();
}

void WrexaPortScanner::onTarnakCardOperationModeChanged(WrexaTarnakCardOperationMode mode)
{
    // The card takes a bool, so TarnakRedundant is true and every other mode false.
    if (const auto tarnak = cardAs<Tervane::Wrexa::IWrexaTarnakCard>())
        tarnak->setOperationMode(mode == TarnakRedundant);
}

// The signal carries no value, so the mode is read from the port when the slot runs.
void WrexaPortScanner::onSocketControlModeChanged()
{
    if (const auto dante = cardAs<Tervane::Wrexa::IWrexaDante6496Card>())
        dante->setReceiveOnly(m_port->socketControlMode() == ReadOnlySocketControl);
}

void WrexaPortScanner::onChangedAmmCardFloor(MixerType group, float floor)
{
    if (const auto amm = cardAs<Tervane::Wrexa::IWrexaAmmCard>())
        amm->setChannelLevel(uint8_t(group), int(std::trunc(floor)));
}

// The member number and the mode go to the card as 8-bit values, so both must stay below 256.
void WrexaPortScanner::onChangeAutomixerMemberMode(quint16 member_number, AutomixerMode mode)
{
    if (const auto amm = cardAs<Tervane::Wrexa::IWrexaAmmCard>())
        amm->setChannelValue71(uint8_t(member_number), uint8_t(mode));
}

void WrexaPortScanner::onChangeAutomixerMemberWeight(quint16 member_number, float weight)
{
    if (const auto amm = cardAs<Tervane::Wrexa::IWrexaAmmCard>())
        amm->setChannelGain(uint8_t(member_number), int(std::trunc(weight)));
}

// The three update callbacks pass the target on to the card state and ignore the second argument.
void WrexaPortScanner::updateStarted(uint8_t target, uint8_t)
{
    m_cardState->updateStarted(target);
}

void WrexaPortScanner::updateFinished(uint8_t target, uint8_t, bool success)
{
    m_cardState->updateFinished(target, success);
}

void WrexaPortScanner::updateProgress(uint8_t target, uint8_t, uint8_t percent)
{
    m_cardState->updateProgress(target, percent);
}

void WrexaPortScanner::cardStatusReceived(uint8_t temperature, uint32_t sampleRate, uint8_t firmwareVersion,
                                          const std::string &fpgaDate)
{
    m_cardState->setCardStatus(temperature, sampleRate, firmwareVersion, QString::fromStdString(fpgaDate));
}

void WrexaPortScanner::statusFlagReceived(int) {}

// The overload with version texts just logs; the one with version numbers also notifies the user
// interface.
void WrexaPortScanner::updateRequired(uint8_t, uint8_t, const std::string &, const std::string &)
{
    m_cardState->logLine(2) << "Card requires updating 2...";
}

void WrexaPortScanner::updateRequired(uint8_t, uint8_t, int runningVersion, int availableVersion)
{
    m_cardState->logLine(2) << "Card requires updating 1...";
    emit NotificationCenter::instance()->notifyRackUpdateRequired(
        m_cardState->slotNumber(), quint32(runningVersion), quint32(availableVersion));
}

void WrexaPortScanner::restartCompleted()
{
    m_cardState->logLine(2) << "WREXA card restart complete...";
}

void WrexaPortScanner::cardReady()
{
    m_cardState->logLine(2) << "WREXA card ready...";
}

void WrexaPortScanner::echoReceived(const std::string &data)
{
    auto line = m_cardState->logLine(2);
    line << "ECHO DATA: ";
    // A single byte is logged as a signed number, so 0xFF shows as -1; longer or empty data is
    // logged as text.
    if (data.size() == 1)
        line << int(static_cast<signed char>(data.front()));
    else
        line << data;
}

// Remembers a mismatch, so that the sync source is sent again once when the right type comes back.
// Reports of 1, 2 and 2 give a mismatch, one resend and then just a log line.
void WrexaPortScanner::hostEngineTypeReceived(uint8_t type)
{
    if (type != ThisHostEngineType) {
        m_engineTypeMismatch = true;
        emit notifyHostEngineType(true);
        return;
    }
    m_cardState->logLine(2) << "WREXA reports correct host engine type";
    if (m_engineTypeMismatch) {
        m_engineTypeMismatch = false;
        emit notifySetCurrentSyncSource();
    }
}

void WrexaPortScanner::cardRemoved()
{
    {
        // Both halves go under one lock, so a reader holding it does not find a provider without
        // its card. The card state is updated after the lock is released.
        std::lock_guard<std::mutex> lock(m_cardMutex);
        m_libraryCard.reset();
        m_hardwareProvider.reset();
    }
    m_cardState->setCardType(0);
}

// Stores listener and card as a pair or not at all: if the factory gave no card, the slot is
// treated as empty and the port is conformed to no hardware.
void WrexaPortScanner::attachPair(std::shared_ptr<IWrexaCardHardwareProvider> provider,
                                  std::shared_ptr<Tervane::Wrexa::IWrexaCard> card)
{
    if (provider && card) {
        {
            std::lock_guard<std::mutex> lock(m_cardMutex);
            m_hardwareProvider = provider;
            m_libraryCard = card;
        }
        m_cardState->setCardType(int(card->cardType()));
        card->requestCardStatus();
    } else {
        {
            std::lock_guard<std::mutex> lock(m_cardMutex);
            m_hardwareProvider.reset();
            m_libraryCard.reset();
        }
        // The conform at the end uses this local pointer, so it has to be emptied along with the
        // member.
        provider.reset();
        m_cardState->setCardType(0);
    }
    // The slot runs later from the event queue and then looks up the stored card, so this must
    // follow the assignment above. It gives a new card the sync source chosen earlier.
    emit notifySetCurrentSyncSource();
    m_cardController->setCard(libraryCard());
    conform(true, true, provider);
}

// The same listener goes to the factory, to hear from the card, and into the pair, as the provider
// of its hardware.
template <typename Listener, typename Factory>
void WrexaPortScanner::attach(const std::shared_ptr<Listener> &listener, Factory &factory)
{
    attachPair(listener, factory.create(listener));
}

// A list of one device, for cards whose hardware follows from their type. The card type serves
// only to look up the input and output counts; AES, for example, passes port device type 7, device
// type 6 and card type 23.
IWrexaCardHardwareProvider::HardwareList WrexaPortScanner::fixedHardware(int portDeviceType, int deviceType,
                                                                         int cardType) const
{
    return {m_hardwareFactory->createWrexaDevice(m_port->number(), portDeviceType, deviceType,
                                                 inputCountFor(cardType), outputCountFor(cardType))};
}

void WrexaPortScanner::genericCardDetected(int cardType, Tervane::Wrexa::GenericWrexaCardFactory &factory)
{
    // Returns before attaching, so the stored pair is left as it is.
    if (cardType == OptocoreCardType)
        return;
    // Dante cards arrive through the generic factory but need their own listener, which also gets
    // the sample rate source and the scanner.
    if (cardType == DanteCardType) {
        attach(std::make_shared<WrexaDanteCardListener>(m_port->number(), m_cardState, m_hardwareFactory,
                                                        m_sampleRateSource, this),
               factory);
        return;
    }
    auto listener = std::make_shared<GenericWrexaCardListener>(cardType, m_port->number(), m_cardState,
                                                               m_hardwareFactory);
    // The hardware must be built before attaching, because attachPair conforms the port to what
    // the listener holds at that moment.
    listener->buildHardware();
    attach(listener, factory);
}

void WrexaPortScanner::tarnakCardDetected(Tervane::Wrexa::TarnakWrexaCardFactory &factory)
{
    attach(std::make_shared<WrexaTarnakCardListener>(m_port->number(), m_cardState, m_port, m_hardwareFactory,
                                                     this),
           factory);
    // A new card has not seen earlier mode signals, so the current mode is sent directly. This
    // works only after attach, as the slot finds the card through the stored pair.
    onTarnakCardOperationModeChanged(m_port->wrexaTarnakCardOperationMode());
}

void WrexaPortScanner::aesCardDetected(Tervane::Wrexa::AesWrexaCardFactory &factory)
{
    attach(std::make_shared<WrexaAesCardListener>(m_cardState, fixedHardware(7, 6, 23)), factory);
}

void WrexaPortScanner::ammCardDetected(Tervane::Wrexa::AmmWrexaCardFactory &factory)
{
    attach(std::make_shared<WrexaAmmCardListener>(m_cardState, fixedHardware(14, 26, 0), m_meterStore),
           factory);
}

void WrexaPortScanner::avbCardDetected(Tervane::Wrexa::AvbWrexaCardFactory &factory)
{
    attach(std::make_shared<WrexaAvbCardListener>(m_cardState, fixedHardware(19, 33, 37)), factory);
}

void WrexaPortScanner::dante6496CardDetected(Tervane::Wrexa::Dante6496WrexaCardFactory &factory)
{
    const auto listener =
        std::make_shared<WrexaDante6496CardListener>(m_cardState, m_port, m_hardwareFactory, this);
    // Does not use attach, because receive-only has to be set on the card before attachPair
    // conforms the port. The factory may return null, which attachPair then handles as an empty
    // slot.
    const auto card = factory.create(listener);
    if (card)
        card->setReceiveOnly(m_port->socketControlMode() == ReadOnlySocketControl);
    attachPair(listener, card);
}

void WrexaPortScanner::pellionCardDetected(Tervane::Wrexa::PellionWrexaCardFactory &factory)
{
    attach(std::make_shared<WrexaPellionCardListener>(m_cardState, fixedHardware(8, 23, 29)), factory);
}

void WrexaPortScanner::madiCardDetected(Tervane::Wrexa::MadiWrexaCardFactory &factory)
{
    attach(std::make_shared<WrexaMadiCardListener>(factory.cardType(), m_cardState, m_port, m_hardwareFactory,
                                                   this),
           factory);
    // From here on a fresh MADI card is brought up to date: the mismatch notice is withdrawn, then
    // sample rate and transmit mode are sent, and last the status is requested. All of it needs
    // the card stored by attach.
    emit notifyHostEngineType(false);
    onSampleRateChanged();
    onMadiTransmitModeChanged(m_port->madiTransmitMode());
    if (const auto madi = cardAs<Tervane::Wrexa::IWrexaMadiCard>())
        madi->requestCardStatus();
}

void WrexaPortScanner::micCardDetected(Tervane::Wrexa::MicWrexaCardFactory &factory)
{
    attach(std::make_shared<WrexaMicCardListener>(m_cardState, fixedHardware(13, 25, 30)), factory);
}

// Logs the change and attaches nothing, so neither the stored pair nor the port is touched.
void WrexaPortScanner::optocoreCardDetected(Tervane::Wrexa::OptocoreWrexaCardFactory &)
{
    m_cardState->logLine(2) << "Card changed to Optocore. Optocore is not supported...";
}

void WrexaPortScanner::klangCardDetected(Tervane::Wrexa::KlangWrexaCardFactory &factory)
{
    attach(std::make_shared<WrexaKlangCardListener>(m_cardState, fixedHardware(18, 32, 36)), factory);
}

void WrexaPortScanner::chatServerAvailable(std::shared_ptr<Tervane::Wrexa::IChatServer>) {}

} // namespace Orvenna::Core
