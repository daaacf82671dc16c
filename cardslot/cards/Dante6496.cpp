#include "cardslot/cards/Dante6496.h"

#include "cardslot/cards/IMessageHandlerContext.h"
#include "cardslot/cards/IWrexaDante6496Card.h"

#include "cardslot/WrexaMessage.h"
#include "cardslot/WrexaSlotLogger.h"

#include <algorithm>
#include <cstdio>

namespace Tervane::Wrexa {

namespace {
constexpr int DanteMessageType = 65;
constexpr size_t HeaderSize = 12;
constexpr size_t LengthOverhead = 8;
constexpr uint16_t PayloadLengthOffset = 4;
constexpr uint8_t ProtocolVersion = 2;
constexpr uint8_t SetInputSocket = 32;
constexpr uint8_t SocketReport = 33;
constexpr uint8_t VersionReport = 37;
constexpr uint8_t ReportFlag = 0x80;
constexpr size_t ChannelsPerFlush = 8;
constexpr uint16_t ZeroDecibelRaw = 0x8000;

enum Offset : uint8_t
{
    LengthHigh = 4,
    LengthLow = 5,
    Version = 8,
    Command = 9,
    ChannelNumber = 10,
    TypeAndFlag = 11,
    Payload = 12,
};

bool isMicPreamp(uint32_t type)
{
    return type == 2 || type == 50 || type == 80 || type == 84;
}

bool isDigitalInput(uint32_t type)
{
    return type == 4 || type == 7 || type == 43 || type == 82;
}

float toDecibels(uint16_t raw)
{
    return (float(raw) - float(ZeroDecibelRaw)) / 256.0f;
}

uint16_t toRaw(float decibels)
{
    return uint16_t(int32_t(decibels * 256.0f + float(ZeroDecibelRaw)));
}

std::string hexDump(const WrexaMessage &message)
{
    std::string dump;
    for (size_t i = 0; i < message.dataSize(); ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", message.data()[i]);
        dump += digits;
        dump += ", ";
    }
    return dump;
}
} // namespace

Dante6496::Dante6496(Card &card, std::shared_ptr<WrexaSlotLogger> logger,
                     std::shared_ptr<IWrexaDante6496CardListener> listener)
    : m_card(card), m_logger(std::move(logger)), m_listener(std::move(listener))
{}

void Dante6496::setReceiveOnly(bool receiveOnly)
{
    m_logger->line(1) << "Dante6496::setReceiveOnly() " << receiveOnly;
    m_receiveOnly = receiveOnly;
}

void Dante6496::reportChannel(uint8_t channel)
{
    if (channel >= ChannelCount)
        return;
    const Channel &state = m_channels[channel];
    if (isMicPreamp(state.socketType)) {
        reportGain(channel);
        m_listener->socketInputPadChanged(channel, state.pad);
        m_listener->socketPhantomPowerChanged(channel, state.phantomPower);
    } else if (isDigitalInput(state.socketType)) {
        m_listener->digitalInputSrcBypassChanged(channel, state.srcBypass);
    }
}

void Dante6496::requestSocketParameters()
{
    m_logger->line(1) << "Dante6496::requestSocketParameters()";
    for (uint8_t channel = 0; channel < ChannelCount; ++channel)
        reportChannel(channel);
}

void Dante6496::setRawGain(uint8_t channel, uint16_t raw)
{
    m_logger->line(1) << "Dante6496::setGain() channel: " << channel << " gain: " << raw;
    if (channel >= ChannelCount)
        return;
    m_channels[channel].gain = raw;
    markDirty(channel);
}

void Dante6496::setGain(uint8_t channel, float gain)
{
    setRawGain(channel, toRaw(gain));
}

void Dante6496::setPhantomPower(uint8_t channel, bool on)
{
    if (channel >= ChannelCount)
        return;
    m_channels[channel].phantomPower = on;
    markDirty(channel);
}

void Dante6496::setPad(uint8_t channel, bool on)
{
    if (channel >= ChannelCount)
        return;
    m_channels[channel].pad = on;
    markDirty(channel);
}

uint32_t Dante6496::socketType(uint8_t channel) const
{
    return channel < ChannelCount ? m_channels[channel].socketType : UnknownSocketType;
}

void Dante6496::flush()
{
    size_t sent = 0;
    for (uint8_t channel = 0; channel < ChannelCount && sent < ChannelsPerFlush; ++channel) {
        if (!m_dirty[channel])
            continue;
        m_dirty[channel] = false;
        const Channel &state = m_channels[channel];
        const uint8_t data[] = {'D',
                                'N',
                                'T',
                                'E',
                                0,
                                uint8_t(PayloadLengthOffset + 4),
                                0,
                                1,
                                ProtocolVersion,
                                SetInputSocket,
                                channel,
                                uint8_t(state.socketType & 0x7F),
                                uint8_t(state.gain & 0xFF),
                                uint8_t(state.gain >> 8),
                                uint8_t((state.phantomPower ? 2 : 0) + (state.pad ? 1 : 0)),
                                0};
        m_card.sendMessage(WrexaMessage(WrexaMessageType(DanteMessageType), 0, data, sizeof data));
        ++sent;
    }
}

void Dante6496::handleMessage(const WrexaMessage &message)
{
    bool valid = true;
    if (message.dataSize() < 4 || !std::equal(message.data(), message.data() + 4, "DNTE")) {
        m_logger->line(4) << "Invalid Dante header.";
        valid = false;
    }
    const uint16_t length = uint16_t(message.dataByte(LengthHigh) << 8 | message.dataByte(LengthLow));
    // A message shorter than its 12-byte header is refused as well, whatever its length field says.
    if (message.dataSize() != size_t(length) + LengthOverhead || message.dataSize() < HeaderSize) {
        m_logger->line(4) << "Invalid Dante message length " << length;
        valid = false;
    }
    if (!valid) {
        m_logger->line(4) << "Invalid Dante message: " << hexDump(message);
        return;
    }
    const uint16_t payloadLength = uint16_t(length - PayloadLengthOffset);
    switch (message.dataByte(Command)) {
    case SetInputSocket:
        m_logger->line(4) << "Set Input Socket Rx'd";
        break;
    case SocketReport:
        handleSocketReport(message, payloadLength);
        break;
    case VersionReport:
        if (payloadLength != 4) {
            m_logger->line(4) << "Invalid version message received";
            break;
        }
        m_version = "UF V" + std::to_string(message.dataByte(Payload)) + "." +
                    std::to_string(message.dataByte(Payload + 1));
        m_listener->versionChanged(m_version);
        break;
    default:
        break;
    }
}

void Dante6496::handleSocketReport(const WrexaMessage &message, uint16_t payloadLength)
{
    const uint8_t version = message.dataByte(Version);
    if (version != ProtocolVersion) {
        m_logger->line(4) << "Invalid channel protocol version: " << version;
        m_listener->invalidProtocolVersion(version);
        return;
    }
    if (payloadLength != 4) {
        m_logger->line(4) << "Invalid mic pre message received";
        return;
    }
    const uint8_t channel = message.dataByte(ChannelNumber);
    if (channel >= ChannelCount) {
        m_logger->line(4) << "Dante socket report for invalid channel " << channel << " dropped.";
        return;
    }
    const bool flagged = (message.dataByte(TypeAndFlag) & ReportFlag) != 0;
    const uint32_t reportedType = message.dataByte(TypeAndFlag) & 0x7F;
    const uint32_t type = m_listener->isSupportedSocketType(reportedType) ? reportedType : UnknownSocketType;
    Channel &state = m_channels[channel];
    const uint32_t storedType = state.socketType;
    const uint8_t *payload = message.data() + Payload;

    if (flagged && type != storedType) {
        state.socketType = type;
        applyPayload(channel, payload, m_reportChanges);
        if (!m_receiveOnly)
            m_logger->line(1) << "Informing socket type for channel: " << channel << " type: " << type;
        m_listener->socketTypeChanged(channel, type);
        if (m_receiveOnly)
            m_dirty[channel] = false;
        return;
    }
    if (!m_receiveOnly && flagged) {
        if (storedType != UnknownSocketType && m_listener->socketMatchesType(channel, storedType)) {
            m_logger->line(1) << "Returning preamp message for channel: " << channel;
            markDirty(channel);
        } else {
            applyPayload(channel, payload, m_reportChanges);
        }
        return;
    }
    if (m_dirty[channel] || type != storedType)
        return;
    if (m_listener->socketMatchesType(channel, storedType))
        applyPayload(channel, payload, true);
}

void Dante6496::applyPayload(uint8_t channel, const uint8_t *payload, bool report)
{
    Channel &state = m_channels[channel];
    if (isMicPreamp(state.socketType)) {
        const auto gain = uint16_t(payload[0] | payload[1] << 8);
        const bool phantom = (payload[2] & 0x02) != 0;
        const bool pad = (payload[2] & 0x01) != 0;
        m_logger->line(1) << "Mic pre message received. Channel: " << channel << " Gain: " << gain
                          << " Phantom: " << phantom << " Pad: " << pad;
        if (gain != state.gain) {
            state.gain = gain;
            if (report)
                reportGain(channel);
        }
        if (phantom != state.phantomPower) {
            state.phantomPower = phantom;
            if (report)
                m_listener->socketPhantomPowerChanged(channel, phantom);
        }
        if (pad != state.pad) {
            state.pad = pad;
            if (report)
                m_listener->socketInputPadChanged(channel, pad);
        }
    } else if (isDigitalInput(state.socketType)) {
        const bool bypass = payload[0] != 0;
        m_logger->line(1) << "Digital input message received. Channel: " << channel
                          << " SRC Bypass: " << bypass;
        if (bypass != state.srcBypass) {
            state.srcBypass = bypass;
            if (report)
                m_listener->digitalInputSrcBypassChanged(channel, bypass);
        }
    }
}

void Dante6496::reportGain(uint8_t channel)
{
    const uint16_t raw = m_channels[channel].gain;
    m_listener->socketRawGainChanged(channel, raw);
    m_listener->socketGainChanged(channel, toDecibels(raw));
}

void Dante6496::markDirty(uint8_t channel)
{
    m_dirty[channel] = true;
}

} // namespace Tervane::Wrexa
