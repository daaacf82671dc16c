#include "cardslot/emulation/KlangWrexaCard.h"

#include "cardslot/WrexaCardTypes.h"
#include "cardslot/WrexaMessage.h"

namespace Tervane::Wrexa::Emulation {

namespace {

enum KlangMessage : int
{
    NetworkSetup = 96,
    SerialNumber = 97,
    DeviceName = 98,
    Version = 99,
    UsbLog = 100,
    ExternalPorts = 101,
};

constexpr uint8_t Request = 0;
constexpr uint8_t Report = 1;
constexpr uint8_t Change = 2;
constexpr uint8_t SetNetworkSetup = 1;
constexpr uint8_t SetupReport = 2;
constexpr size_t NetworkSetupSize = 15;
constexpr size_t ExternalPortsSize = 5;
constexpr uint8_t WrittenSuccessfully = 0;

uint32_t bigEndianAt(const WrexaMessage &message, uint8_t offset)
{
    uint32_t value = 0;
    for (uint8_t i = 0; i < 4; ++i)
        value = value << 8 | message.dataByte(uint8_t(offset + i));
    return value;
}

void appendBigEndian(std::string &bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char(value >> shift);
}

} // namespace

KlangWrexaCard::KlangWrexaCard(int slotNumber, IEmulationMessageSender *sender,
                               std::shared_ptr<IWrexaLogger> logger)
    : WrexaCardBase(slotNumber, sender, WrexaCardTypes::Klang, std::move(logger))
{}

void KlangWrexaCard::handleCardMessage(const WrexaMessage &message)
{
    const uint8_t deviceId = message.deviceId();
    switch (int(message.type())) {
    case NetworkSetup:
        if (deviceId == Request)
            handleNetworkSetup(message);
        break;
    case SerialNumber:
        if (deviceId == Request)
            sendSerialNumber();
        break;
    case DeviceName:
        if (deviceId == Change) {
            m_deviceName = message.data() ? std::string(reinterpret_cast<const char *>(message.data()),
                                                        message.dataSize())
                                          : std::string();
            sendDeviceName();
            log(2) << "Emulating card updated KLANG device name.";
        } else if (deviceId == Request) {
            sendDeviceName();
        }
        break;
    case Version:
        if (deviceId == Request)
            sendVersion();
        break;
    case UsbLog:
        if (deviceId == Request) {
            send(WrexaMessage(WrexaMessageType(UsbLog), Report, {WrittenSuccessfully}));
            log(2) << "Emulating card wrote USB log.";
        }
        break;
    case ExternalPorts:
        handleExternalPorts(message);
        break;
    default:
        break;
    }
}

void KlangWrexaCard::handleNetworkSetup(const WrexaMessage &message)
{
    if (message.dataByte(0) == Request) {
        sendIpSetups();
        return;
    }
    const uint8_t kind = message.dataByte(1);
    if (message.dataByte(0) == SetNetworkSetup && message.dataSize() == NetworkSetupSize && kind < 2) {
        m_ipSetups[kind] = {bigEndianAt(message, 2), bigEndianAt(message, 6), bigEndianAt(message, 10),
                            message.dataByte(14) != 0};
        log(2) << "Emulating card updated KLANG fixed network setup.";
        return;
    }
    log(3) << "Emulating card received unknown Network setup.";
}

void KlangWrexaCard::handleExternalPorts(const WrexaMessage &message)
{
    if (message.deviceId() == Request) {
        sendPorts();
        return;
    }
    if (message.deviceId() == Change && message.dataSize() == ExternalPortsSize) {
        m_receivePort = uint16_t(message.dataByte(1) | message.dataByte(2) << 8);
        m_sendPort = uint16_t(message.dataByte(3) | message.dataByte(4) << 8);
        sendPorts();
        log(2) << "Emulating card updated external port configuration.";
        return;
    }
    log(3) << "Emulating card received unknown External port configuration.";
}

void KlangWrexaCard::sendSerialNumber()
{
    send(WrexaMessage(WrexaMessageType(SerialNumber), Report, std::string("emulation-1234")));
}

void KlangWrexaCard::sendDeviceName()
{
    send(WrexaMessage(WrexaMessageType(DeviceName), Report, m_deviceName));
}

void KlangWrexaCard::sendVersion()
{
    send(WrexaMessage(WrexaMessageType(Version), Report, {1, 0, 0}));
}

void KlangWrexaCard::sendPorts()
{
    send(WrexaMessage(WrexaMessageType(ExternalPorts), Report,
                      {0x01, uint8_t(m_receivePort), uint8_t(m_receivePort >> 8), uint8_t(m_sendPort),
                       uint8_t(m_sendPort >> 8)}));
}

void KlangWrexaCard::sendIpSetups()
{
    for (uint8_t record = 0; record < m_ipSetups.size(); ++record) {
        const IpSetup &setup = m_ipSetups[record];
        std::string data{char(SetupReport), char(record)};
        appendBigEndian(data, setup.address);
        appendBigEndian(data, setup.netmask);
        appendBigEndian(data, setup.gateway);
        data += char(setup.dhcp ? 1 : 0);
        send(WrexaMessage(WrexaMessageType(NetworkSetup), Report, data));
    }
}

void KlangWrexaCard::onStatusReported()
{
    sendSerialNumber();
    sendDeviceName();
    sendVersion();
    sendPorts();
    sendIpSetups();
}

} // namespace Tervane::Wrexa::Emulation
