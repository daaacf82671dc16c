#pragma once

#include "cardslot/WrexaMessage.h"
#include "cardslot/updaters/IWrexaCardFpgaUpdater.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Tervane::Wrexa {

class IWrexaCardUpdaterListener;
class IWrexaConnection;
class IWrexaFirmwareFile;
class IWrexaSettings;
class WrexaSlotLogger;

// Loads an FPGA image in 128-byte packets of type 39 over the running link; the device id carries
// the step (0 announce, 1 data packet, 2 image checksum).
class WrexaCardFpgaUpdater : public IWrexaCardFpgaUpdater
{
public:
    static constexpr size_t PacketSize = 128;
    static constexpr int64_t LargestImage = int64_t(UINT16_MAX) * int64_t(PacketSize);

    WrexaCardFpgaUpdater(std::shared_ptr<IWrexaSettings> settings,
                         std::shared_ptr<IWrexaConnection> connection,
                         std::shared_ptr<WrexaSlotLogger> logger, IWrexaCardUpdaterListener *listener,
                         int cardType);

    void checkTimeout() override;
    bool start() override;
    void handleMessage(const WrexaMessage &message) override;

private:
    void write(WrexaMessage message);
    void sendNextPacket();
    void handleAnswer(const WrexaMessage &message);
    void abort(const std::string &reason);

    std::shared_ptr<IWrexaSettings> m_settings;
    std::shared_ptr<IWrexaConnection> m_connection;
    std::shared_ptr<WrexaSlotLogger> m_logger;
    IWrexaCardUpdaterListener *m_listener;
    int m_cardType;
    int64_t m_lastSendAt;
    std::shared_ptr<IWrexaFirmwareFile> m_firmware;
    std::array<uint8_t, 2 + PacketSize> m_packetBuffer{};
    int64_t m_packetDataLength = 0;
    // What an error status gets again, whatever its step.
    WrexaMessage m_lastMessage;
    uint16_t m_resendCount = 0;
    uint16_t m_imageChecksum = 0;
    uint16_t m_packetCount = 0;
    uint16_t m_packetNumber = 0;
    uint8_t m_linkErrorCount = 0;
};

} // namespace Tervane::Wrexa
