/*
 * Sends network, port and name settings to the card and reports its answers to the listener. After
 * a network or port setup is sent, process() asks for the card status up to 10 times, more than 2
 * seconds apart, so that the resulting setup gets reported back. The handlers for those reports
 * can end this polling early. The countdown and the two pending flags are shared by the senders,
 * process() and the report handlers, and polling advances only while process() is called.
 */
#include "cardslot/cards/WrexaKlangCard.h"

#include <algorithm>

namespace Tervane::Wrexa {

namespace {
constexpr int NetworkSetupType = 96;
constexpr int SerialNumberType = 97;
constexpr int DeviceNameType = 98;
constexpr int VersionType = 99;
constexpr int UsbLogType = 100;
constexpr int PortSetupType = 101;
constexpr uint8_t HostDeviceId = 2;
constexpr uint8_t CardSetupDeviceId = 1;
constexpr size_t NetworkSetupSize = 15;
constexpr size_t PortSetupSize = 5;
constexpr size_t MaximumNameLength = 64;
constexpr uint16_t RefreshCount = 10;
constexpr int64_t RefreshInterval = 2000;

using Ipv4 = Orvenna::Core::WrexaLogLine::Ipv4Address;

void appendAddress(std::vector<uint8_t> &data, uint32_t address)
{
    // Writes the highest byte first, so 0x01020304 becomes 1, 2, 3, 4. The counter must be signed,
    // as the loop ends when it reaches -8.
    for (int shift = 24; shift >= 0; shift -= 8)
        data.push_back(uint8_t(address >> shift));
}

// The inverse of appendAddress(), so both must keep the same byte order.
uint32_t readAddress(const WrexaMessage &message, uint8_t offset)
{
    uint32_t address = 0;
    for (uint8_t i = 0; i < 4; ++i)
        address = address << 8 | message.dataByte(uint8_t(offset + i));
    return address;
}

std::string textOf(const WrexaMessage &message)
{
    // The length comes from the message size, so the text needs no terminating zero, and an empty
    // message gives an empty string without touching its data pointer.
    return message.dataSize() == 0
               ? std::string()
               : std::string(reinterpret_cast<const char *>(message.data()), message.dataSize());
}
} // namespace

WrexaKlangCard::WrexaKlangCard(int32_t firmwareVersion, std::string fpgaDate,
                               std::shared_ptr<IWrexaKlangCardListener> listener,
                               std::shared_ptr<IWrexaSettings> settings,
                               std::shared_ptr<IWrexaMessageQueue> queue,
                               std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber)
    : WrexaCardBase(36, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber)
{}

void WrexaKlangCard::writeLogToUsb()
{
    log(2) << "Writing KLANG log to USB...";
    sendMessage(WrexaMessage(WrexaMessageType(UsbLogType), 0, {}));
}

void WrexaKlangCard::sendDeviceName(const std::string &name)
{
    // The limit counts bytes, not characters: a 70-byte name is sent as its first 64 bytes, while
    // the log line shows it in full. An empty name is sent as a message without data.
    const size_t length = std::min(name.size(), MaximumNameLength);
    sendMessage(makeMessage(WrexaMessageType(DeviceNameType), HostDeviceId,
                            reinterpret_cast<const uint8_t *>(name.data()), length));
    log(1) << "Send KLANG device name: " << name;
}

void WrexaKlangCard::sendExternalPorts(uint16_t receivePort, uint16_t sendPort)
{
    // Ports go out with the low byte first, unlike the addresses: 9000 is 0x2328 and is sent as
    // 0x28, 0x23.
    sendMessage(WrexaMessage(
        WrexaMessageType(PortSetupType), HostDeviceId,
        {1, uint8_t(receivePort), uint8_t(receivePort >> 8), uint8_t(sendPort), uint8_t(sendPort >> 8)}));
    log(1) << "Send KLANG port configuration. "
           << "\nReceive port: " << receivePort << "\nSend port:    " << sendPort;
    // Starts polling, or restarts the count if it is already running. The time of the last request
    // is left alone, so the first one can go out at the next process() call.
    m_refreshCountdown = RefreshCount;
    m_portSetupPending = true;
}

void WrexaKlangCard::sendStaticIpConfig(uint32_t ipAddress, uint32_t netmask, uint32_t gateway,
                                        bool dhcpEnabled)
{
    // With DHCP on, the given addresses are dropped, and both the message and the log line show
    // zeros.
    if (dhcpEnabled) {
        ipAddress = 0;
        netmask = 0;
        gateway = 0;
    }
    // Two leading bytes, three 4-byte addresses and the DHCP flag make 15 bytes.
    // handleNetworkSetup() reads the same offsets: 2, 6, 10 and 14.
    std::vector<uint8_t> data{1, 0};
    appendAddress(data, ipAddress);
    appendAddress(data, netmask);
    appendAddress(data, gateway);
    data.push_back(dhcpEnabled ? 1 : 0);
    sendMessage(WrexaMessage(WrexaMessageType(NetworkSetupType), 0, data.data(), data.size()));
    log(1) << "Send KLANG static network configuration. "
           << "\nIP address:   " << Ipv4{ipAddress} << "\nNetmask:      " << Ipv4{netmask}
           << "\nGateway:      " << Ipv4{gateway} << "\nDHCP enabled: " << dhcpEnabled;
    m_refreshCountdown = RefreshCount;
    m_networkSetupPending = true;
}

void WrexaKlangCard::process()
{
    if (m_refreshCountdown == 0)
        return;
    if (elapsedMilliseconds(m_lastRefreshAt, monotonicNanoseconds()) <= RefreshInterval)
        return;
    requestCardStatus();
    --m_refreshCountdown;
    m_lastRefreshAt = monotonicNanoseconds();
    // Once the last request is out, both flags must be cleared. A network flag left set would stop
    // a later port setup from ending its polling early, and the other way round.
    if (m_refreshCountdown == 0) {
        m_networkSetupPending = false;
        m_portSetupPending = false;
    }
}

void WrexaKlangCard::onCardStatusRequested()
{
    log(1) << "Request KLANG card info...";
}

bool WrexaKlangCard::handleCardMessage(const WrexaMessage &message)
{
    switch (int(message.type())) {
    case NetworkSetupType:
        handleNetworkSetup(message);
        return true;
    case SerialNumberType: {
        const std::string serialNumber = textOf(message);
        listener()->onKlangSerialNumberChanged(serialNumber);
        log(1) << "Received KLANG card serial number: " << serialNumber;
        return true;
    }
    case DeviceNameType: {
        const std::string name = textOf(message);
        listener()->onKlangDeviceNameChanged(name);
        log(1) << "Received KLANG card device name: " << name;
        return true;
    }
    case VersionType:
        // Exactly three bytes are needed; any other size is logged here and still counts as
        // handled.
        if (message.dataSize() == 3) {
            listener()->onKlangVersionChanged(message.dataByte(0), message.dataByte(1), message.dataByte(2));
            log(1) << "Received KLANG version: " << message.dataByte(0) << "." << message.dataByte(1) << "."
                   << message.dataByte(2);
        } else {
            log(3) << "Received KLANG version but no version info. Number of bytes: "
                   << uint64_t(message.dataSize());
        }
        return true;
    case UsbLogType:
        // The listener gets at most 3, so 7 arrives as 3, while the log shows the byte as
        // received.
        listener()->onKlangUsbLogWriteResult(std::min<uint8_t>(message.dataByte(0), 3));
        log(2) << "KLANG USB log write result: " << message.dataByte(0);
        return true;
    case PortSetupType:
        // A wrong size returns false, which makes the base class log the message as unhandled and
        // leaves the polling running.
        if (message.dataSize() != PortSetupSize)
            return false;
        handlePortSetup(message);
        return true;
    default:
        return false;
    }
}

void WrexaKlangCard::handleNetworkSetup(const WrexaMessage &message)
{
    // Polling ends early only if network setup is the single thing awaited. When both setups are
    // pending, neither report stops it: the countdown runs to zero and process() clears both
    // flags.
    if (m_networkSetupPending && !m_portSetupPending) {
        m_refreshCountdown = 0;
        m_networkSetupPending = false;
    }
    if (message.deviceId() != CardSetupDeviceId || message.dataSize() != NetworkSetupSize ||
        message.dataByte(0) != 2) {
        log(3) << "Received invalid KLANG network setup.\n"
               << "Device ID:    " << message.deviceId() << "\n"
               << "Command:      " << message.dataByte(0) << "\n"
               << "Message size: " << uint64_t(message.dataSize());
        return;
    }
    const uint32_t address = readAddress(message, 2);
    const uint32_t netmask = readAddress(message, 6);
    const uint32_t gateway = readAddress(message, 10);
    // Byte 1 selects the kind of setup: 0 is the fixed one, and any other value is dynamic. The
    // DHCP flag at offset 14 is used for the fixed kind only.
    if (message.dataByte(1) == 0) {
        const bool dhcp = message.dataByte(14) != 0;
        listener()->onKlangStaticIpConfigChanged(address, netmask, gateway, dhcp);
        log(1) << "Received KLANG card fixed IP setup: "
               << "\nIP address:   " << Ipv4{address} << "\nSubnet mask:  " << Ipv4{netmask}
               << "\nGateway:      " << Ipv4{gateway} << "\nDHCP enabled: " << dhcp;
    } else {
        listener()->onKlangDynamicIpConfigChanged(address, netmask, gateway);
        log(1) << "Received KLANG card dynamic IP setup: "
               << "\nIP address:  " << Ipv4{address} << "\nSubnet mask: " << Ipv4{netmask}
               << "\nGateway:     " << Ipv4{gateway};
    }
}

void WrexaKlangCard::handlePortSetup(const WrexaMessage &message)
{
    // Mirrors the rule in handleNetworkSetup(), with the two flags swapped.
    if (m_portSetupPending && !m_networkSetupPending) {
        m_refreshCountdown = 0;
        m_portSetupPending = false;
    }
    // Byte 0 is skipped and the ports follow with the low byte first, as in sendExternalPorts().
    // The caller has already checked for 5 bytes, so offsets 1 to 4 exist.
    const auto receivePort = uint16_t(message.dataByte(1) | message.dataByte(2) << 8);
    const auto sendPort = uint16_t(message.dataByte(3) | message.dataByte(4) << 8);
    log(1) << "Received KLANG port setup. "
           << "\nReceive port: " << receivePort << "\nSend port:    " << sendPort;
    listener()->onKlangPortsChanged(receivePort, sendPort);
}

} // namespace Tervane::Wrexa
