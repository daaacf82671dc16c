#include "cardslot/updaters/WrexaCardFpgaUpdater.h"

#include "cardslot/IWrexaConnection.h"
#include "cardslot/IWrexaFirmwareFile.h"
#include "cardslot/IWrexaSettings.h"
#include "cardslot/WrexaClock.h"
#include "cardslot/WrexaSlotLogger.h"
#include "cardslot/updaters/IWrexaCardUpdaterListener.h"

namespace Tervane::Wrexa {

namespace {

constexpr int FpgaTarget = 1;
constexpr int64_t SendTimeoutMs = 40000;
constexpr uint8_t LinkErrorLimit = 4;
constexpr uint8_t MissingStatus = 5;

enum Step : uint8_t
{
    Announce = 0,
    DataPacket = 1,
    ImageChecksum = 2,
};

const char *statusText(uint8_t status)
{
    switch (status) {
    case 0:
        return "Success";
    case 1:
        return "Bad Length";
    case 2:
        return "File Checksum";
    case 3:
        return "File Size";
    case 4:
        return "Flash Verify";
    default:
        return "Unknown";
    }
}

WrexaMessage stepMessage(Step step, uint16_t value)
{
    return WrexaMessage(WrexaMessageType::UpdateFpga, step, {uint8_t(value >> 8), uint8_t(value)});
}

} // namespace

WrexaCardFpgaUpdater::WrexaCardFpgaUpdater(std::shared_ptr<IWrexaSettings> settings,
                                           std::shared_ptr<IWrexaConnection> connection,
                                           std::shared_ptr<WrexaSlotLogger> logger,
                                           IWrexaCardUpdaterListener *listener, int cardType)
    : m_settings(std::move(settings)), m_connection(std::move(connection)), m_logger(std::move(logger)),
      m_listener(listener), m_cardType(cardType), m_lastSendAt(monotonicNanoseconds())
{}

bool WrexaCardFpgaUpdater::start()
{
    m_firmware = m_settings->firmwareFile(m_cardType, FpgaTarget);
    if (!m_firmware)
        return false;
    // The packet count is 16 bits on the link, and an empty image has nothing to count.
    const int64_t size = m_firmware->size();
    if (size <= 0 || size > LargestImage) {
        m_logger->line(4) << "FPGA UPDATER: Unable to start the FPGA update. Invalid image size: " << size;
        m_firmware.reset();
        return false;
    }
    m_packetCount = uint16_t((size + int64_t(PacketSize) - 1) / int64_t(PacketSize));
    write(stepMessage(Announce, m_packetCount));
    m_listener->onUpdateStarted();
    m_logger->line(2) << "FPGA UPDATER: Starting the FPGA update. Number of packets to download: "
                      << m_packetCount;
    return true;
}

void WrexaCardFpgaUpdater::checkTimeout()
{
    if (elapsedMilliseconds(m_lastSendAt, monotonicNanoseconds()) <= SendTimeoutMs)
        return;
    m_logger->line(4) << "FPGA UPDATER: Updater was unable to update the card. Aborting the update.";
    abort("The message send timeout reached.");
}

void WrexaCardFpgaUpdater::handleMessage(const WrexaMessage &message)
{
    if (message.type() == WrexaMessageType::ChecksumError) {
        if (++m_linkErrorCount > LinkErrorLimit)
            abort("Wrexa card error.");
        return;
    }
    if (message.type() == WrexaMessageType::UpdateFpga)
        handleAnswer(message);
}

void WrexaCardFpgaUpdater::handleAnswer(const WrexaMessage &message)
{
    const uint8_t status = message.dataSize() > 0 ? message.dataByte(0) : MissingStatus;
    if (status != 0) {
        if (m_resendCount >= m_settings->resendLimit()) {
            abort(std::string("Received error status from the card: ") + statusText(status));
            return;
        }
        ++m_resendCount;
        m_logger->line(3) << "FPGA UPDATER: Wrexa card reported error: " << statusText(status)
                          << "\nTrying to resend the message with packet number: " << m_packetNumber;
        write(m_lastMessage);
        return;
    }
    m_resendCount = 0;
    switch (message.deviceId()) {
    case Announce:
        m_logger->line(1) << "FPGA UPDATER: Starting to load firmware file of " << m_firmware->size()
                          << " bytes.";
        sendNextPacket();
        break;
    case DataPacket: {
        const uint16_t answered =
            message.dataSize() >= 3 ? uint16_t(message.dataByte(1) * 256 + message.dataByte(2)) : 0;
        if (answered != uint16_t(m_packetNumber - 1)) {
            abort("Invalid packet number in download packet response message.");
            return;
        }
        if (!m_firmware->atEnd()) {
            sendNextPacket();
            return;
        }
        m_logger->line(1) << "FPGA UPDATER: FPGA file download completed.";
        write(stepMessage(ImageChecksum, m_imageChecksum));
        m_listener->onUpdateProgress(100);
        break;
    }
    case ImageChecksum:
        m_listener->onUpdateFinished(true);
        m_listener->onCardReady();
        break;
    default:
        abort("Invalid updater message type.");
        break;
    }
}

void WrexaCardFpgaUpdater::sendNextPacket()
{
    const uint8_t percent = uint8_t(uint32_t(m_packetNumber) * 100 / m_packetCount);
    m_logger->line(1) << "FPGA UPDATER: Downloaded " << m_firmware->position() << " bytes (" << percent
                      << "%)";
    m_packetBuffer[0] = uint8_t(m_packetNumber >> 8);
    m_packetBuffer[1] = uint8_t(m_packetNumber);
    const int64_t count =
        m_firmware->read(reinterpret_cast<char *>(m_packetBuffer.data() + 2), int64_t(PacketSize));
    m_packetDataLength = count > 0 ? count : 0;
    for (int64_t i = 0; i < m_packetDataLength; ++i)
        m_imageChecksum = uint16_t(m_imageChecksum + m_packetBuffer[size_t(2 + i)]);
    write(WrexaMessage(WrexaMessageType::UpdateFpga, DataPacket, m_packetBuffer.data(),
                       size_t(2 + m_packetDataLength)));
    m_listener->onUpdateProgress(percent);
    ++m_packetNumber;
}

void WrexaCardFpgaUpdater::write(WrexaMessage message)
{
    m_lastMessage = std::move(message);
    m_connection->write(m_lastMessage.frame(), int64_t(m_lastMessage.size() + 1));
    m_lastSendAt = monotonicNanoseconds();
}

void WrexaCardFpgaUpdater::abort(const std::string &reason)
{
    m_logger->line(4) << "FPGA UPDATER: Download aborted: " << reason
                      << " In packet with number: " << m_packetNumber;
    m_listener->onUpdateError(UpdaterErrorReason::CardError);
    m_listener->onUpdateFinished(false);
    m_listener->onCardReady();
}

} // namespace Tervane::Wrexa
