#include "cardslot/WrexaSlot.h"

#include "cardslot/IWrexaCardFactory.h"
#include "cardslot/IWrexaCardUpdaterFactory.h"
#include "cardslot/IWrexaConnection.h"
#include "cardslot/IWrexaFirmwareFile.h"
#include "cardslot/IWrexaMessageQueue.h"
#include "cardslot/IWrexaSettings.h"
#include "cardslot/IWrexaSlotListener.h"
#include "cardslot/SingleWrexaCardFactoryImpl.h"
#include "cardslot/WrexaCardTypes.h"
#include "cardslot/WrexaClock.h"
#include "cardslot/WrexaFrameParser.h"
#include "cardslot/WrexaMessage.h"
#include "cardslot/WrexaSlotLogger.h"
#include "cardslot/cards/IChatServer.h"
#include "cardslot/cards/IGenericWrexaCard.h"
#include "cardslot/cards/IWrexaAesCard.h"
#include "cardslot/cards/IWrexaAmmCard.h"
#include "cardslot/cards/IWrexaAvbCard.h"
#include "cardslot/cards/IWrexaDante6496Card.h"
#include "cardslot/cards/IWrexaKlangCard.h"
#include "cardslot/cards/IWrexaMadiCard.h"
#include "cardslot/cards/IWrexaMicCard.h"
#include "cardslot/cards/IWrexaOptocoreCard.h"
#include "cardslot/cards/IWrexaPellionCard.h"
#include "cardslot/cards/IWrexaTarnakCard.h"
#include "cardslot/cards/WrexaOptocoreCardInitializer.h"
#include "cardslot/updaters/IWrexaCardFpgaUpdater.h"
#include "cardslot/updaters/IWrexaCardTivaUpdater.h"

#include <utility>

namespace Tervane::Wrexa {

namespace {

constexpr size_t ReadSize = 2048;
constexpr int ReadsPerPass = 5;
constexpr int64_t PingIntervalMs = 1000;
constexpr int64_t CardTimeoutMs = 15000;
constexpr int64_t ReadyGraceNs = 10000 * NanosecondsPerMillisecond;
constexpr int64_t FirstPingDelayNs = 500 * NanosecondsPerMillisecond;
constexpr uint8_t NoRack = 255;
constexpr uint8_t HostEngineTypeRequest = 6;
constexpr uint8_t HostEngineTypeUnknown = 6;
constexpr int TivaTarget = 0;
constexpr int FpgaTarget = 1;

const char *hostEngineTypeText(int type)
{
    switch (type) {
    case 0:
        return "Drossa Slave";
    case 1:
        return "Drossa Master";
    case 2:
        return "Orvenna";
    case 3:
        return "Brenn";
    case 4:
        return "Iltra";
    case 5:
        return "Kelmar";
    default:
        return "Unknown";
    }
}

// The fields of a Status reply; bytes missing from a short reply read as 0 and the FPGA date keeps
// only the bytes the reply holds.
struct StatusReply
{
    explicit StatusReply(const WrexaMessage &message)
        : cardType(message.dataByte(0)), firmwareVersion(message.dataByte(1)),
          temperature(message.dataByte(2)),
          sampleRate(uint32_t(message.dataByte(13)) | uint32_t(message.dataByte(14)) << 8 |
                     uint32_t(message.dataByte(15)) << 16 | uint32_t(message.dataByte(16)) << 24),
          flag(message.dataByte(17) != 0 ? 1 : 2)
    {
        const size_t dateBytes = message.dataSize() > 3 ? std::min<size_t>(10, message.dataSize() - 3) : 0;
        if (dateBytes > 0)
            fpgaDate.assign(reinterpret_cast<const char *>(message.data()) + 3, dateBytes);
    }

    int cardType;
    uint8_t firmwareVersion;
    uint8_t temperature;
    std::string fpgaDate;
    uint32_t sampleRate;
    int flag;
};

} // namespace

WrexaSlot::WrexaSlot(std::shared_ptr<IWrexaSettings> settings, std::shared_ptr<WrexaSlotLogger> logger,
                     std::shared_ptr<IWrexaConnection> connection,
                     std::shared_ptr<IWrexaSlotListener> listener, std::shared_ptr<IWrexaMessageQueue> queue,
                     std::shared_ptr<IWrexaCardFactory> cardFactory,
                     std::shared_ptr<IWrexaCardUpdaterFactory> updaterFactory)
    : m_settings(std::move(settings)), m_logger(std::move(logger)), m_connection(std::move(connection)),
      m_listener(std::move(listener)), m_queue(std::move(queue)), m_cardFactory(std::move(cardFactory)),
      m_updaterFactory(std::move(updaterFactory))
{
    startProbeOrUpdate(false);
}

WrexaSlot::~WrexaSlot() = default;

bool WrexaSlot::isReadyForUpdate() const
{
    return m_card && m_cardType != 0 && !m_tivaUpdater && !m_fpgaUpdater;
}

void WrexaSlot::disconnectCard()
{
    m_logger->line(2) << "WREXA SLOT: Disconnect card...";
    reset();
}

void WrexaSlot::restartCard()
{
    if (!m_tivaUpdater)
        writeRestart();
}

void WrexaSlot::sendEcho(const uint8_t *data, size_t size)
{
    if (!m_tivaUpdater)
        m_queue->enqueue(WrexaMessage(WrexaMessageType::Echo, 0, data, size));
}

void WrexaSlot::setHostEngineType(int type)
{
    if (m_tivaUpdater)
        return;
    m_logger->line(2) << "Sending overriding host engine type with value: " << hostEngineTypeText(type);
    m_queue->enqueue(WrexaMessage(WrexaMessageType::HostEngineType, type > 1 ? 1 : 0, {uint8_t(type)}));
}

void WrexaSlot::requestHostEngineType()
{
    if (m_tivaUpdater)
        return;
    m_logger->line(1) << "Requesting card engine type";
    m_queue->enqueue(WrexaMessage(WrexaMessageType::HostEngineType, 2, {HostEngineTypeRequest}));
}

void WrexaSlot::suppressCardTimeout(bool suppress)
{
    m_cardTimeoutSuppressed = suppress;
}

bool WrexaSlot::isUpdateAvailable(int target) const
{
    if (!m_card || int(m_card->cardType()) == WrexaCardTypes::Klang)
        return false;
    const auto image = m_settings->firmwareFile(int(m_card->cardType()), target);
    if (!image)
        return false;
    if (target == TivaTarget)
        return uint8_t(m_card->firmwareVersion()) != image->firmwareVersion();
    if (target == FpgaTarget)
        return image->versionText() != m_card->fpgaDate();
    return false;
}

bool WrexaSlot::startUpdate(std::shared_ptr<IWrexaCardUpdateListener> updateListener, int target)
{
    // A refused start leaves the listener of an update already running in place.
    auto previous = std::exchange(m_updateListener, std::move(updateListener));
    const bool started = startUpdate(target);
    if (!started)
        m_updateListener = std::move(previous);
    return started;
}

bool WrexaSlot::startUpdate(int target)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_tivaUpdater || m_fpgaUpdater) {
        m_logger->line(3) << "WREXA SLOT: Unable to start WREXA card update. "
                          << (m_tivaUpdater ? "TIVA " : "FPGA ") << "update already running...";
        return false;
    }
    if (!m_settings->firmwareExists(m_cardType, target)) {
        m_logger->line(3) << "WREXA SLOT: Unable to start WREXA card update. No update file exists.";
        return false;
    }
    if (target == TivaTarget) {
        m_connection->clearReceiveBuffer();
        // Opened first: with a full window the boot-loader request would never go out.
        m_queue->acknowledge();
        m_queue->clear();
        m_queue->enqueue(WrexaMessage(WrexaMessageType::BootLoader, 0, {}));
        m_queue->flush();
        startProbeOrUpdate(true);
        return true;
    }
    if (target != FpgaTarget || m_cardType == 0)
        return false;
    m_fpgaUpdater = m_updaterFactory->createFpgaUpdater(m_connection, m_logger, this, m_cardType);
    const auto updater = m_fpgaUpdater;
    if (updater->start()) {
        m_logger->line(1) << "WREXA SLOT: WREXA FPGA update started for card of type: "
                          << cardTypeName(m_cardType);
        return true;
    }
    m_fpgaUpdater.reset();
    m_logger->line(3) << "WREXA SLOT: Unable to start FPGA update. The card type is unknown.";
    return false;
}

void WrexaSlot::process()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_tivaUpdater) {
        const auto updater = m_tivaUpdater;
        updater->process();
        return;
    }
    uint8_t chunk[ReadSize];
    for (int read = 0; read < ReadsPerPass && m_connection->bytesAvailable() != 0; ++read) {
        const int64_t count = m_connection->read(chunk, int64_t(ReadSize));
        if (count > 0)
            m_receiveBuffer.insert(m_receiveBuffer.end(), chunk, chunk + count);
        parseWrexaFrames(m_receiveBuffer, *this);
        // A probe started by a dispatched message owns the byte stream from now on.
        if (m_tivaUpdater)
            return;
    }

    const int64_t now = monotonicNanoseconds();
    if (elapsedMilliseconds(m_lastPingTime, now) > PingIntervalMs) {
        m_queue->enqueue(WrexaMessage(WrexaMessageType::Status, 0, {}));
        m_lastPingTime = now;
    }
    m_queue->flush();

    if (m_cardType == 0) {
        if (elapsedMilliseconds(m_lastReceiveTime, now) > CardTimeoutMs)
            startProbeOrUpdate(false);
        return;
    }
    // An FPGA update times out on its own clock: a card that answers pings but not the update must
    // not hold it forever.
    if (const auto updater = m_fpgaUpdater) {
        updater->checkTimeout();
    } else if (elapsedMilliseconds(m_lastReceiveTime, now) > CardTimeoutMs && !m_cardTimeoutSuppressed) {
        m_logger->line(2) << "WREXA SLOT: Card timeout. Setting the card to None.";
        reset();
    }
    if (m_card && !m_fpgaUpdater) {
        const auto card = m_card;
        card->process();
    }
}

void WrexaSlot::handleMessage(const WrexaMessage &message)
{
    // Nothing is dispatched once a probe owns the link.
    if (m_tivaUpdater)
        return;
    m_lastReceiveTime = monotonicNanoseconds();
    switch (message.type()) {
    case WrexaMessageType::Restart:
        m_listener->restartCompleted();
        break;
    case WrexaMessageType::ChecksumError:
        m_logger->line(3)
            << "WREXA SLOT: Received error from the card (Card received message with invalid checksum).";
        m_queue->reportChecksumError();
        if (m_fpgaUpdater) {
            const auto updater = m_fpgaUpdater;
            updater->handleMessage(message);
        }
        break;
    case WrexaMessageType::BootLoader:
        m_logger->line(3) << "WREXA SLOT: Received boot loader from card. This is not valid reply.";
        break;
    case WrexaMessageType::Echo:
        m_listener->echoReceived(
            message.data() ? std::string(reinterpret_cast<const char *>(message.data()), message.dataSize())
                           : std::string());
        break;
    case WrexaMessageType::HostEngineType:
        if (message.dataSize() > 0) {
            m_logger->line(2) << "The WREXA card is using host engine type of "
                              << hostEngineTypeText(message.dataByte(0));
            m_listener->hostEngineTypeReceived(message.dataByte(0));
        } else {
            m_logger->line(4) << "Invalid host engine type message received from card. "
                              << "Unable to determine the engine type used by the card!";
            m_listener->hostEngineTypeReceived(HostEngineTypeUnknown);
        }
        break;
    case WrexaMessageType::Status:
        handleStatus(message);
        break;
    case WrexaMessageType::CardStatus:
        if (m_card && m_card->cardType() == message.deviceId()) {
            const auto card = m_card;
            card->handleCardStatus(message.data(), message.dataSize());
        } else {
            m_logger->line(3)
                << "WREXA SLOT: Received card status but no card or the card type is different to "
                   "what was expected.";
        }
        break;
    case WrexaMessageType::UpdateFpga:
        if (m_fpgaUpdater) {
            const auto updater = m_fpgaUpdater;
            updater->handleMessage(message);
        } else {
            m_logger->line(3) << "WREXA SLOT: Received UpdateFpga message but no FPGA update running.";
        }
        break;
    case WrexaMessageType::Ack:
        m_queue->acknowledge();
        break;
    default:
        if (m_card) {
            const auto card = m_card;
            card->handleMessage(message);
        } else {
            m_logger->line(3)
                << "WREXA SLOT: Received message from the WREXA card but no card that could receive "
                   "the message. Message type:"
                << int(message.type());
        }
        break;
    }
}

void WrexaSlot::handleInvalidData(const std::vector<uint8_t> &bytes)
{
    m_logger->line(3) << "WREXA SLOT: Received invalid data: " << bytes;
}

void WrexaSlot::handleStatus(const WrexaMessage &message)
{
    const StatusReply reply(message);
    const int previousCardType = m_cardType;
    m_cardType = reply.cardType;
    m_listener->cardStatusReceived(reply.temperature, reply.sampleRate, reply.firmwareVersion,
                                   reply.fpgaDate);
    m_listener->statusFlagReceived(reply.flag);

    if (m_card && int(m_card->cardType()) == m_cardType) {
        const auto card = m_card;
        card->updateStatus(reply.firmwareVersion, reply.fpgaDate, reply.sampleRate);
        return;
    }
    auto initializing = std::dynamic_pointer_cast<IInitializingLibraryWrexaCard>(m_card);
    if (initializing && initializing->initialisedCardType() == m_cardType) {
        // The initializer's work is done: the card the host creates takes its place, or none does.
        m_card.reset();
        initializing->complete();
    } else {
        m_card.reset();
        if (m_cardType == WrexaCardTypes::None) {
            m_logger->line(2) << "WREXA SLOT: WREXA slot reports card type None. Setting the card to Empty.";
            reset();
            return;
        }
        // An Optocore card the host declined is not initialised and offered again.
        if (m_cardType != WrexaCardTypes::Optocore || previousCardType != WrexaCardTypes::Optocore)
            detectFamilyCard(m_cardType, reply.firmwareVersion, reply.fpgaDate);
        if (!m_card && m_cardType != previousCardType) {
            detect<SingleWrexaCardFactoryImpl<IGenericWrexaCard, IGenericWrexaCardListener, WrexaSlot>>(
                m_cardType, reply.firmwareVersion, reply.fpgaDate, [this](GenericWrexaCardFactory &factory) {
                    m_listener->genericCardDetected(m_cardType, factory);
                });
        }
    }
    if (m_card) {
        const auto card = m_card;
        card->updateStatus(reply.firmwareVersion, reply.fpgaDate, reply.sampleRate);
        card->requestCardStatus();
    }
}

template <typename Factory, typename Callback>
void WrexaSlot::detect(int cardType, int32_t firmwareVersion, const std::string &fpgaDate, Callback callback)
{
    Factory factory(this, cardType, firmwareVersion, fpgaDate, m_queue, m_cardFactory);
    callback(factory);
}

void WrexaSlot::detectFamilyCard(int cardType, int32_t firmwareVersion, const std::string &fpgaDate)
{
    using namespace WrexaCardTypes;
    switch (cardType) {
    case MadiB:
    case MadiC:
        detect<SingleWrexaCardFactoryImpl<IWrexaMadiCard, IWrexaMadiCardListener, WrexaSlot>>(
            cardType, firmwareVersion, fpgaDate,
            [this](MadiWrexaCardFactory &factory) { m_listener->madiCardDetected(factory); });
        offerChatServer();
        break;
    case Aes:
        detect<SingleWrexaCardFactoryImpl<IWrexaAesCard, IWrexaAesCardListener, WrexaSlot>>(
            cardType, firmwareVersion, fpgaDate,
            [this](AesWrexaCardFactory &factory) { m_listener->aesCardDetected(factory); });
        break;
    case Pellion:
        detect<SingleWrexaCardFactoryImpl<IWrexaPellionCard, IWrexaPellionCardListener, WrexaSlot>>(
            cardType, firmwareVersion, fpgaDate,
            [this](PellionWrexaCardFactory &factory) { m_listener->pellionCardDetected(factory); });
        break;
    case Mic:
        detect<SingleWrexaCardFactoryImpl<IWrexaMicCard, IWrexaMicCardListener, WrexaSlot>>(
            cardType, firmwareVersion, fpgaDate,
            [this](MicWrexaCardFactory &factory) { m_listener->micCardDetected(factory); });
        break;
    case Dante6496:
        detect<SingleWrexaCardFactoryImpl<IWrexaDante6496Card, IWrexaDante6496CardListener, WrexaSlot>>(
            cardType, firmwareVersion, fpgaDate,
            [this](Dante6496WrexaCardFactory &factory) { m_listener->dante6496CardDetected(factory); });
        break;
    case Amm:
        detect<SingleWrexaCardFactoryImpl<IWrexaAmmCard, IWrexaAmmCardListener, WrexaSlot>>(
            cardType, firmwareVersion, fpgaDate,
            [this](AmmWrexaCardFactory &factory) { m_listener->ammCardDetected(factory); });
        break;
    case Avb:
        detect<SingleWrexaCardFactoryImpl<IWrexaAvbCard, IWrexaAvbCardListener, WrexaSlot>>(
            cardType, firmwareVersion, fpgaDate,
            [this](AvbWrexaCardFactory &factory) { m_listener->avbCardDetected(factory); });
        break;
    case Tarnak:
        detect<SingleWrexaCardFactoryImpl<IWrexaTarnakCard, IWrexaTarnakCardListener, WrexaSlot>>(
            cardType, firmwareVersion, fpgaDate,
            [this](TarnakWrexaCardFactory &factory) { m_listener->tarnakCardDetected(factory); });
        break;
    case Klang:
        detect<SingleWrexaCardFactoryImpl<IWrexaKlangCard, IWrexaKlangCardListener, WrexaSlot>>(
            cardType, firmwareVersion, fpgaDate,
            [this](KlangWrexaCardFactory &factory) { m_listener->klangCardDetected(factory); });
        break;
    case Optocore:
        // The card is offered to the host once its initialisation has completed.
        m_card = std::make_shared<WrexaOptocoreCardInitializer>(
            firmwareVersion, fpgaDate, m_queue, m_logger, [this, firmwareVersion, fpgaDate] {
                detect<SingleWrexaCardFactoryImpl<IWrexaOptocoreCard, IWrexaOptocoreCardListener, WrexaSlot>>(
                    WrexaCardTypes::Optocore, firmwareVersion, fpgaDate,
                    [this](OptocoreWrexaCardFactory &factory) { m_listener->optocoreCardDetected(factory); });
                offerChatServer();
            });
        break;
    default:
        break;
    }
}

void WrexaSlot::offerChatServer()
{
    if (auto chatServer = std::dynamic_pointer_cast<IChatServer>(m_card))
        m_listener->chatServerAvailable(std::move(chatServer));
}

void WrexaSlot::installCard(std::shared_ptr<ILibraryWrexaCard> card)
{
    m_card = std::move(card);
}

void WrexaSlot::startProbeOrUpdate(bool update)
{
    m_tivaUpdater = m_updaterFactory->createTivaUpdater(m_connection, m_logger, this, m_cardType, update);
    m_logger->line(1) << "WREXA SLOT: WREXA TIVA update started for card of type: "
                      << cardTypeName(m_cardType);
}

void WrexaSlot::reset()
{
    m_card.reset();
    m_fpgaUpdater.reset();
    m_cardType = 0;
    // Stale frames of the card that went must not reach the probe's stream or the next card.
    m_queue->clear();
    m_receiveBuffer.clear();
    m_listener->cardRemoved();
    startProbeOrUpdate(false);
}

void WrexaSlot::writeRestart()
{
    m_queue->acknowledge();
    m_queue->clear();
    m_queue->enqueue(WrexaMessage(WrexaMessageType::Restart, 0, {}));
    m_queue->flush();
}

IWrexaCardUpdateListener &WrexaSlot::updateListener() const
{
    if (m_updateListener)
        return *m_updateListener;
    return *m_listener;
}

uint8_t WrexaSlot::runningTarget() const
{
    return m_tivaUpdater ? TivaTarget : FpgaTarget;
}

void WrexaSlot::onCardReady()
{
    m_tivaUpdater.reset();
    m_fpgaUpdater.reset();
    const int64_t now = monotonicNanoseconds();
    m_lastReceiveTime = now + ReadyGraceNs;
    m_lastPingTime = now - FirstPingDelayNs;
    m_queue->acknowledge();
    m_listener->cardReady();
}

void WrexaSlot::onUpdateAborted()
{
    m_tivaUpdater.reset();
    m_fpgaUpdater.reset();
    writeRestart();
    m_logger->line(2) << "WREXA SLOT: Updating aborted. Setting the card to None.";
    reset();
}

void WrexaSlot::onUpdateStarted()
{
    updateListener().updateStarted(runningTarget(), NoRack);
}

void WrexaSlot::onUpdateFinished(bool success)
{
    const auto listener = m_updateListener;
    updateListener().updateFinished(runningTarget(), NoRack, success);
    m_updateListener.reset();
}

void WrexaSlot::onUpdateProgress(uint8_t percent)
{
    updateListener().updateProgress(runningTarget(), NoRack, percent);
}

void WrexaSlot::onUpdateError(UpdaterErrorReason) {}

} // namespace Tervane::Wrexa
