#include "cardslot/updaters/WrexaCardTivaUpdater.h"

#include "cardslot/IWrexaConnection.h"
#include "cardslot/IWrexaFirmwareFile.h"
#include "cardslot/IWrexaSettings.h"
#include "cardslot/WrexaClock.h"
#include "cardslot/WrexaSlotLogger.h"
#include "cardslot/updaters/IWrexaCardUpdaterListener.h"

namespace Tervane::Wrexa {

namespace {

using namespace TivaBootloaderCommand;

constexpr size_t ReadSize = 2048;
constexpr int64_t RequestedStartDelayMs = 500;
constexpr int64_t RestartDelayMs = 1000;
constexpr int64_t AutoBaudIntervalMs = 2000;
constexpr int64_t PingResendIntervalMs = 5000;
constexpr int64_t PartialPacketTimeoutMs = 500;
constexpr int64_t TimeoutMs = 90000;
constexpr uint8_t AutoBaudFailureLimit = 5;
constexpr int FirmwareTarget = 0;

std::vector<uint8_t> bigEndian(uint32_t first, uint32_t second)
{
    std::vector<uint8_t> bytes;
    for (uint32_t value : {first, second}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(uint8_t(value >> shift));
    }
    return bytes;
}

} // namespace

WrexaCardTivaUpdater::WrexaCardTivaUpdater(std::shared_ptr<IWrexaSettings> settings,
                                           std::shared_ptr<IWrexaConnection> connection,
                                           std::shared_ptr<WrexaSlotLogger> logger,
                                           IWrexaCardUpdaterListener *listener, int cardType,
                                           TivaUpdaterState initialState)
    : m_settings(std::move(settings)), m_connection(std::move(connection)), m_logger(std::move(logger)),
      m_listener(listener), m_cardType(cardType), m_partialPacketSince(NoTime),
      m_createdAt(monotonicNanoseconds()), m_lastSendAt(m_createdAt), m_firstPingAt(NoTime),
      m_state(initialState)
{}

void WrexaCardTivaUpdater::process()
{
    uint8_t chunk[ReadSize];
    const int64_t count = m_connection->read(chunk, int64_t(ReadSize));
    if (count > 0)
        m_receiveBuffer.insert(m_receiveBuffer.end(), chunk, chunk + count);

    while (!m_receiveBuffer.empty()) {
        const Consumed consumed = consumeByte();
        if (consumed == Consumed::EndPass)
            return;
        if (consumed == Consumed::StopConsuming)
            break;
    }
    runTimers(monotonicNanoseconds());
}

WrexaCardTivaUpdater::Consumed WrexaCardTivaUpdater::consumeByte()
{
    const uint8_t byte = m_receiveBuffer.front();
    m_receiveBuffer.erase(m_receiveBuffer.begin());
    switch (byte) {
    case 0x00:
        return Consumed::Continue;
    case CommandNak:
        handleNegativeAcknowledge();
        return Consumed::Continue;
    case NotBootLoader:
        m_state = TivaUpdaterState::CardReady;
        m_lastSent = TivaBootloaderPacket(Nothing);
        m_receiveBuffer.clear();
        m_logger->line(1) << "TIVA UPDATER: Wrexa card ready";
        m_listener->onCardReady();
        return Consumed::EndPass;
    case CommandAck:
        handleAcknowledge();
        return Consumed::Continue;
    default:
        break;
    }

    if (m_lastSent.command() == AutoBaud) {
        m_logger->line(3) << "TIVA UPDATER: Last sent message was auto baud. Skipping byte: " << byte
                          << " and clearing the buffer.";
        m_receiveBuffer.clear();
        if (m_autoBaudFailures >= AutoBaudFailureLimit) {
            m_logger->line(3)
                << "TIVA UPDATER: Too many failures on receiving acknowledge to auto baud. Aborting update";
            m_listener->onUpdateError(UpdaterErrorReason::Timeout);
            m_listener->onUpdateAborted();
            return Consumed::EndPass;
        }
        ++m_autoBaudFailures;
        return Consumed::Continue;
    }

    // A packet from the boot loader: the size byte counts itself.
    const size_t missing = size_t(byte) - 1;
    if (m_receiveBuffer.size() < missing) {
        const int64_t now = monotonicNanoseconds();
        if (m_partialPacketSince != NoTime &&
            elapsedMilliseconds(m_partialPacketSince, now) >= PartialPacketTimeoutMs) {
            m_partialPacketSince = NoTime;
            return Consumed::Continue;
        }
        m_receiveBuffer.insert(m_receiveBuffer.begin(), byte);
        if (m_partialPacketSince == NoTime)
            m_partialPacketSince = now;
        return Consumed::StopConsuming;
    }
    m_partialPacketSince = NoTime;
    if (!parsePacket(missing))
        m_logger->line(3) << "TIVA UPDATER: Skipping invalid data byte:" << byte;
    return Consumed::Continue;
}

bool WrexaCardTivaUpdater::parsePacket(size_t length)
{
    if (length < 2) {
        m_logger->line(3) << "TIVA UPDATER: Invalid message length < 2. Skipping byte.";
        return false;
    }
    uint8_t sum = 0;
    for (size_t i = 1; i < length; ++i)
        sum = uint8_t(sum + m_receiveBuffer[i]);
    if (sum != m_receiveBuffer[0]) {
        m_logger->line(3) << "TIVA UPDATER: Invalid checksum skipping byte.";
        return false;
    }
    const uint8_t value = m_receiveBuffer[1];
    m_receiveBuffer.erase(m_receiveBuffer.begin(), m_receiveBuffer.begin() + std::ptrdiff_t(length));
    handleReply(value);
    return true;
}

void WrexaCardTivaUpdater::handleReply(uint8_t value)
{
    send(TivaBootloaderPacket(CommandAck));
    if (m_state != TivaUpdaterState::WaitingForStatus)
        return;
    if (value == Success) {
        m_logger->line(1) << "TIVA UPDATER: Status request replied success. Continuing TIVA code download.";
        if (m_firmware && !m_firmware->atEnd())
            sendNextBlock();
        else
            finish(true);
        return;
    }
    m_state = TivaUpdaterState::Failed;
    m_logger->line(4) << "TIVA UPDATER: Update failed. Updater received error: " << commandName(value);
    m_listener->onUpdateError(UpdaterErrorReason::CardError);
    finish(false);
}

void WrexaCardTivaUpdater::handleAcknowledge()
{
    m_resendCount = 0;
    if (m_state != TivaUpdaterState::WaitingForAck)
        return;
    const int acknowledged = m_lastSent.command();
    m_lastSent = TivaBootloaderPacket(Nothing);
    switch (acknowledged) {
    case Ping: {
        const int64_t size = m_firmware ? m_firmware->size() : 0;
        const int64_t rounded = (size + int64_t(TivaBootloaderPacket::BlockSize) - 1) /
                                int64_t(TivaBootloaderPacket::BlockSize) *
                                int64_t(TivaBootloaderPacket::BlockSize);
        send(TivaBootloaderPacket(Download, bigEndian(0, uint32_t(rounded))));
        m_listener->onUpdateProgress(0);
        m_logger->line(1) << "TIVA UPDATER: Starting to load firmware file of " << size << " bytes.";
        break;
    }
    case GetStatus:
        m_logger->line(1) << "TIVA UPDATER: Status message acknowledged. Waiting status reply.";
        m_state = TivaUpdaterState::WaitingForStatus;
        break;
    case Reset:
        m_logger->line(1) << "TIVA UPDATER: Reset message acknowledged. Waiting the card to restart.";
        m_state = TivaUpdaterState::Restarting;
        m_resetAckAt = monotonicNanoseconds();
        break;
    case AutoBaud:
        startUpdate();
        break;
    default:
        send(TivaBootloaderPacket(GetStatus));
        m_logger->line(1) << "TIVA UPDATER: Message acknowledged requesting status.";
        break;
    }
}

void WrexaCardTivaUpdater::handleNegativeAcknowledge()
{
    if (m_state != TivaUpdaterState::WaitingForAck)
        return;
    if (m_resendCount < m_settings->resendLimit()) {
        m_logger->line(1) << "TIVA UPDATER: TIVA requests last message to be resent.";
        ++m_resendCount;
        send(TivaBootloaderPacket(m_lastSent));
        return;
    }
    m_logger->line(4) << "TIVA UPDATER: Updating failed after " << m_resendCount << " retries.";
    m_state = TivaUpdaterState::Failed;
    m_listener->onUpdateError(UpdaterErrorReason::TooManyRetries);
    finish(false);
}

void WrexaCardTivaUpdater::runTimers(int64_t now)
{
    if (m_state == TivaUpdaterState::UpdateRequested &&
        elapsedMilliseconds(m_createdAt, now) > RequestedStartDelayMs) {
        m_logger->line(2) << "TIVA UPDATER: Starting requested update.";
        startUpdate();
    }
    if (m_state == TivaUpdaterState::Restarting && elapsedMilliseconds(m_resetAckAt, now) > RestartDelayMs) {
        m_logger->line(1) << "TIVA UPDATER: Setting state to boot loader.";
        m_state = TivaUpdaterState::BootLoader;
    }
    if ((m_state == TivaUpdaterState::BootLoader || m_lastSent.command() == AutoBaud) &&
        elapsedMilliseconds(m_lastAutoBaudAt, now) > AutoBaudIntervalMs) {
        send(TivaBootloaderPacket(AutoBaud));
        m_lastAutoBaudAt = now;
        m_logger->line(1) << "TIVA UPDATER: Send auto baud.";
    }
    // An unanswered Ping is repeated at an interval of its own; the update still times out counted
    // from the first Ping, since every resend moves the time of the last write.
    if (m_lastSent.command() == Ping && elapsedMilliseconds(m_lastSendAt, now) > PingResendIntervalMs) {
        m_logger->line(1) << "TIVA UPDATER: Resending Ping message to start the update.";
        send(TivaBootloaderPacket(Ping));
    }
    const int64_t silentSince = m_lastSent.command() == Ping ? m_firstPingAt : m_lastSendAt;
    if (m_state != TivaUpdaterState::BootLoader && elapsedMilliseconds(silentSince, now) > TimeoutMs) {
        if (m_lastSent.command() == Reset) {
            m_logger->line(4)
                << "TIVA UPDATER: Updater timeout. TIVA reset failed forcing the update to finish.";
            m_listener->onUpdateError(UpdaterErrorReason::Timeout);
            m_listener->onUpdateAborted();
            return;
        }
        m_logger->line(4)
            << "TIVA UPDATER: Updater timeout. Updater was unable to update the card. Aborting the update.";
        m_listener->onUpdateError(UpdaterErrorReason::Timeout);
        finish(false);
    }
}

void WrexaCardTivaUpdater::send(const TivaBootloaderPacket &packet)
{
    const int64_t now = monotonicNanoseconds();
    if (packet.command() == Ping && m_lastSent.command() != Ping)
        m_firstPingAt = now;
    m_lastSent = packet;
    const std::string bytes = packet.serialize();
    if (packet.command() != CommandAck)
        m_state = TivaUpdaterState::WaitingForAck;
    m_connection->write(reinterpret_cast<const uint8_t *>(bytes.data()), int64_t(bytes.size()));
    m_lastSendAt = now;
}

void WrexaCardTivaUpdater::startUpdate()
{
    m_firmware = m_settings->firmwareFile(m_cardType, FirmwareTarget);
    if (!m_firmware) {
        m_logger->line(4) << "TIVA UPDATER: Unable to start updating. No update file found.";
        m_listener->onUpdateError(UpdaterErrorReason::NoUpdateFile);
        finish(false);
        return;
    }
    m_logger->line(2) << "TIVA UPDATER: Starting Wrexa TIVA update";
    m_listener->onUpdateStarted();
    send(TivaBootloaderPacket(Ping));
}

void WrexaCardTivaUpdater::sendNextBlock()
{
    std::array<uint8_t, TivaBootloaderPacket::BlockSize> block;
    block.fill(0xFF);
    m_firmware->read(reinterpret_cast<char *>(block.data()), int64_t(block.size()));
    send(TivaBootloaderPacket(block));
    if (m_firmware->atEnd()) {
        m_listener->onUpdateProgress(100);
        m_logger->line(1) << "TIVA UPDATER: Firmware file loaded.";
        return;
    }
    const int64_t position = m_firmware->position();
    const int64_t size = m_firmware->size();
    const int64_t percent = size > 0 ? position * 100 / size : 0;
    m_listener->onUpdateProgress(uint8_t(percent));
    m_logger->line(1) << "TIVA UPDATER: Downloaded " << position << " of " << size << " bytes (" << percent
                      << "%)";
}

void WrexaCardTivaUpdater::finish(bool success)
{
    m_listener->onUpdateFinished(success);
    m_logger->line(1) << "TIVA UPDATER: "
                      << (success ? "Finished updating successfully." : "Updating failed.")
                      << " Resetting the micro-controller.";
    send(TivaBootloaderPacket(Reset));
}

} // namespace Tervane::Wrexa
