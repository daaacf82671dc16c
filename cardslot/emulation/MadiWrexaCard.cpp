#include "cardslot/emulation/MadiWrexaCard.h"

#include "cardslot/WrexaMessage.h"

namespace Tervane::Wrexa::Emulation {

namespace {

enum MadiMessage : int
{
    HostEngineType = 7,
    ChatMessage = 31,
    TransmitMode = 35,
    DeviceType = 36,
    RackType = 40,
    RackCardType = 41,
    Passthrough = 44,
    Smux = 55,
};

enum TransmitModeCode : int
{
    Auto = 0,
    QuennetControl = 1,
    Madi48K = 2,
    Madi96kSmux = 3,
    Madi96HighSpeed = 4,
};

constexpr uint8_t Signals64 = 0x40;
constexpr uint8_t Signals57 = 0x39;
constexpr uint8_t Signals32At96k = 0xA0;
constexpr uint8_t DeviceTypeRack = 1;
constexpr uint8_t DeviceTypeGeneric = 3;

} // namespace

MadiWrexaCard::MadiWrexaCard(int slotNumber, IEmulationMessageSender *sender, int cardType,
                             int hostEngineType, std::shared_ptr<IWrexaLogger> logger)
    : WrexaCardBase(slotNumber, sender, cardType, std::move(logger)), m_hostEngineType(hostEngineType)
{}

std::string MadiWrexaCard::statusText() const
{
    switch (m_transmitMode) {
    case QuennetControl:
        return {char(Signals57), 0, 0, 0};
    case Madi96HighSpeed:
        return {char(Signals32At96k), char(Signals32At96k), 0, 0};
    default:
        return {char(Signals64), 0, 0, 0};
    }
}

uint8_t MadiWrexaCard::channelByte() const
{
    switch (m_transmitMode) {
    case Madi48K:
    case Madi96kSmux:
        return Signals64;
    case QuennetControl:
        return Signals57;
    case Madi96HighSpeed:
        return Signals32At96k;
    default:
        return 0;
    }
}

void MadiWrexaCard::handleCardMessage(const WrexaMessage &message)
{
    switch (int(message.type())) {
    case HostEngineType:
        send(WrexaMessage(WrexaMessageType::HostEngineType, m_hostEngineType > 1 ? 1 : 0,
                          {uint8_t(m_hostEngineType)}));
        break;
    case TransmitMode:
        handleTransmitMode(message);
        break;
    case Passthrough:
        m_passthrough = message.dataByte(0) == 1;
        sendOnBothPorts(Passthrough, {uint8_t(m_passthrough)});
        break;
    case Smux:
        handleSmux(message);
        break;
    case ChatMessage:
        break;
    default:
        log(3) << "Emulating MADI Wrexa card received unknown Wrexa message: " << int(message.type());
        break;
    }
}

void MadiWrexaCard::handleTransmitMode(const WrexaMessage &message)
{
    if (message.dataByte(0) == 1) {
        m_transmitMode = Auto;
    } else {
        switch (message.dataByte(1)) {
        case Signals64:
            if (m_transmitMode != Madi96kSmux)
                m_transmitMode = Madi48K;
            break;
        case Signals57:
            m_transmitMode = QuennetControl;
            break;
        case Signals32At96k:
            m_transmitMode = Madi96HighSpeed;
            break;
        default:
            m_transmitMode = Auto;
            break;
        }
    }
    sendOnBothPorts(TransmitMode, {uint8_t(m_transmitMode == Auto ? 1 : 0), channelByte()});
}

void MadiWrexaCard::handleSmux(const WrexaMessage &message)
{
    if (message.dataByte(0) == 1) {
        if (m_transmitMode != QuennetControl)
            m_transmitMode = Madi96kSmux;
    } else if (m_transmitMode == Madi96kSmux) {
        m_transmitMode = Madi48K;
    }
    sendOnBothPorts(Smux, {uint8_t(m_transmitMode == Madi96kSmux ? 1 : 0)});
}

void MadiWrexaCard::sendOnBothPorts(int type, std::initializer_list<uint8_t> data)
{
    for (uint8_t port : {0, 1})
        send(WrexaMessage(WrexaMessageType(type), port, data));
}

void MadiWrexaCard::onStatusReported()
{
    send(WrexaMessage(WrexaMessageType(DeviceType), 0,
                      {m_rackType != 0 ? DeviceTypeRack : DeviceTypeGeneric}));
    if (m_rackType == 0)
        return;
    send(WrexaMessage(WrexaMessageType(RackType), 0, {uint8_t(m_rackType)}));
    for (size_t slot = 0; slot < RackSlotCount; ++slot)
        send(
            WrexaMessage(WrexaMessageType(RackCardType), 0, {uint8_t(slot), uint8_t(m_rackCardTypes[slot])}));
}

void MadiWrexaCard::setRackType(int rackType)
{
    if (rackType == 0 && m_rackType == 0)
        return;
    m_rackType = rackType;
    m_rackCardTypes.fill(0);
    sendRackConnection();
}

void MadiWrexaCard::sendRackConnection()
{
    send(WrexaMessage(WrexaMessageType(DeviceType), 0,
                      {m_rackType != 0 ? DeviceTypeRack : DeviceTypeGeneric}));
    send(WrexaMessage(WrexaMessageType(RackType), 0, {uint8_t(m_rackType)}));
}

void MadiWrexaCard::setRackCardType(int cardType, int slot)
{
    if (slot < 0 || slot >= int(RackSlotCount))
        return;
    m_rackCardTypes[size_t(slot)] = cardType;
    send(WrexaMessage(WrexaMessageType(RackCardType), 0, {uint8_t(slot), uint8_t(cardType)}));
}

} // namespace Tervane::Wrexa::Emulation
