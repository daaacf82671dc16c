#include "cardslot/cards/WrexaMadiCard.h"

#include "cardslot/cards/MadiTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tervane::Wrexa {

namespace {
constexpr int TransmitModeType = 35;
constexpr int DeviceTypeType = 36;
constexpr int RackConnectedType = 40;
constexpr int RackCardTypeType = 41;
constexpr int RackCodeDateType = 42;
constexpr int RackPsuVoltageType = 43;
constexpr int PassthroughType = 44;
constexpr int PortModeType = 53;
constexpr int UnusedReportType = 54;
constexpr int SmuxType = 55;
constexpr int QuennetControlType = 31;

constexpr uint32_t RackInfoRequest = 0x202E;
constexpr uint32_t ChatMessage = 0x200F;
constexpr uint32_t PadValue = 0x4200;
constexpr uint32_t PhantomPowerValue = 0x4400;
constexpr uint32_t Parameter4600Value = 0x4600;
constexpr uint32_t Parameter4700Value = 0x4700;
constexpr uint32_t GainValue = 0x4800;
constexpr uint32_t Parameter6200Value = 0x6200;

constexpr int32_t RackDevice = 1;
constexpr uint8_t MaximumRackType = 6;
constexpr float MinimumGain = -20.0f;
constexpr float MaximumGain = 60.0f;
constexpr float GainTolerance = 0.05f;
constexpr int64_t EchoWindow = 100 * NanosecondsPerMillisecond;

bool isMadiPort(uint8_t port)
{
    return port <= 1;
}

uint8_t fromBcd(uint8_t value)
{
    return uint8_t((value >> 4) * 10 + (value & 0x0F));
}

const char *rate(bool true96k)
{
    return true96k ? "96K" : "48K";
}
} // namespace

WrexaMadiCard::WrexaMadiCard(int32_t cardType, int32_t firmwareVersion, std::string fpgaDate,
                             std::shared_ptr<IWrexaSettings> settings,
                             std::shared_ptr<IWrexaMadiCardListener> listener,
                             std::shared_ptr<IWrexaMessageQueue> queue,
                             std::shared_ptr<WrexaSlotLogger> logger, uint8_t slotNumber,
                             std::shared_ptr<IQuennetControlMessageParser> parser)
    : WrexaCardBase(cardType, firmwareVersion, std::move(fpgaDate), std::move(settings), std::move(listener),
                    std::move(queue), std::move(logger), slotNumber),
      m_parser(std::move(parser))
{
    m_racks[0].rackId = 0;
    m_racks[1].rackId = 1;
}

bool WrexaMadiCard::isRackConnected() const
{
    return std::any_of(m_madiPorts.begin(), m_madiPorts.end(),
                       [](const MadiPortState &port) { return port.deviceType == RackDevice; });
}

void WrexaMadiCard::requestRackInfo()
{
    sendQuennetControl(QuennetControlMessage(RackInfoRequest, 0, uint32_t(3)));
}

void WrexaMadiCard::setConsoleSamplerate(int32_t code)
{
    if (code == m_consoleSamplerate && code != 0)
        return;
    log(1) << "Console samplerate set to: " << (code == 1 ? "48K" : (code == 2 ? "96K" : "Unknown"));
    m_consoleSamplerate = code;
    for (uint8_t port = 0; port < m_madiPorts.size(); ++port) {
        if (m_madiPorts[port].updateConsoleSamplerate(code, m_cardSamplerate))
            sendTransmitMode(port);
    }
}

void WrexaMadiCard::setTransmitMode(uint32_t port, int32_t mode)
{
    if (port > 1 || mode == m_madiPorts[port].transmitMode())
        return;
    log(1) << MadiText::port(port) << " transmit mode set to: " << MadiText::transmitMode(mode);
    m_madiPorts[port].applyTransmitMode(mode, m_cardSamplerate);
    sendTransmitMode(uint8_t(port));
}

void WrexaMadiCard::setTransmitModeBoth(int32_t mode)
{
    setTransmitMode(0, mode);
    setTransmitMode(1, mode);
}

void WrexaMadiCard::setPortMode(uint8_t mode)
{
    if (mode == m_portMode)
        return;
    m_portMode = mode;
    log(1) << "MADI port mode set to: " << (mode != 0 ? "Dual" : "Redundant");
    sendMessage(WrexaMessage(WrexaMessageType(PortModeType), 0, {mode}));
}

void WrexaMadiCard::setAutoSrc(int32_t on)
{
    if (on == m_autoSrc)
        return;
    m_autoSrc = on;
    sendMessage(WrexaMessage(WrexaMessageType::AutoSrc, 0, {uint8_t(on == 1 ? 1 : 0)}));
}

void WrexaMadiCard::setSocketParameter4700(uint16_t socket, uint8_t value)
{
    if (socket >= SocketCount)
        return;
    m_sockets[socket].parameter4700 = {monotonicNanoseconds(), value};
    sendSocketValue(Parameter4700Value, socket, uint32_t(value));
}

void WrexaMadiCard::setSocketParameter6200(uint16_t socket, uint32_t value)
{
    if (socket < SocketCount)
        sendSocketValue(Parameter6200Value, socket, value);
}

void WrexaMadiCard::setSocketParameter4600(uint16_t socket, uint8_t value)
{
    if (socket < SocketCount)
        sendSocketValue(Parameter4600Value, socket, uint32_t(value));
}

void WrexaMadiCard::setSocketGain(uint16_t socket, float gain)
{
    const uint8_t index = uint8_t(socket);
    if (index >= SocketCount)
        return;
    const float limited = std::isnan(gain) ? MinimumGain : std::clamp(gain, MinimumGain, MaximumGain);
    m_sockets[index].gain = {monotonicNanoseconds(), limited};
    sendSocketValue(GainValue, index, limited);
}

void WrexaMadiCard::setSocketPhantomPower(uint16_t socket, bool on)
{
    const uint8_t index = uint8_t(socket);
    if (index >= SocketCount)
        return;
    m_sockets[index].phantomPower = {monotonicNanoseconds(), on};
    sendSocketValue(PhantomPowerValue, index, uint32_t(on ? 1 : 0));
}

void WrexaMadiCard::setSocketPad(uint16_t socket, bool on)
{
    const uint8_t index = uint8_t(socket);
    if (index >= SocketCount)
        return;
    m_sockets[index].pad = {monotonicNanoseconds(), on};
    sendSocketValue(PadValue, index, uint32_t(on ? 1 : 0));
}

void WrexaMadiCard::updateStatus(int32_t firmwareVersion, const std::string &fpgaDate, uint32_t sampleRate)
{
    WrexaCardBase::updateStatus(firmwareVersion, fpgaDate, sampleRate);
    const int64_t reported = sampleRate;
    if (std::llabs(reported - m_cardSamplerate) < 40000)
        return;
    int32_t snapped = 0;
    if (reported >= 47991 && reported <= 48009)
        snapped = 48000;
    else if (reported >= 95991 && reported <= 96009)
        snapped = 96000;
    else
        return;
    if (snapped == m_cardSamplerate)
        return;
    m_cardSamplerate = snapped;
    log(2) << "MADI card samplerate changed to: " << snapped;
    // Modes follow a rate change only; repeated status replies leave them alone.
    if (!settings()->resendMadiTransmitModes())
        return;
    if (m_consoleSamplerate != 0) {
        sendTransmitMode(0);
        sendTransmitMode(1);
    } else {
        setConsoleSamplerate(0);
    }
}

void WrexaMadiCard::handleCardStatus(const uint8_t *data, size_t size)
{
    for (uint8_t port = 0; port < std::min<size_t>(size, m_madiPorts.size()); ++port) {
        MadiPortState &state = m_madiPorts[port];
        state.receiveSignalCount = data[port] & 0x7F;
        state.receiveTrue96k = (data[port] & 0x80) != 0;
        log(1) << "Card reports madi receive status for port " << MadiText::port(port)
               << " Signal count: " << state.receiveSignalCount << " and is "
               << (state.receiveTrue96k ? "true 96K" : "not true 96K");
        listener()->receiveStatusChanged(port, state.receiveSignalCount, state.receiveTrue96k);
    }
}

void WrexaMadiCard::addChatClient(std::shared_ptr<IChatClient> client)
{
    if (std::find(m_chatClients.begin(), m_chatClients.end(), client) == m_chatClients.end())
        m_chatClients.push_back(std::move(client));
}

void WrexaMadiCard::sendChatMessage(const QuennetControlMessage &message)
{
    sendQuennetControl(message);
}

void WrexaMadiCard::onCardStatusRequested()
{
    listener()->deviceTypeChanged(0, m_madiPorts[0].deviceType);
    listener()->deviceTypeChanged(1, m_madiPorts[1].deviceType);
    for (uint8_t port = 0; port < m_racks.size(); ++port) {
        if (m_racks[port].rackType != 0)
            reportRack(port);
    }
    for (MadiPortState &state : m_madiPorts)
        state.deviceTypeReportCount = 0;
}

bool WrexaMadiCard::handleCardMessage(const WrexaMessage &message)
{
    switch (int(message.type())) {
    case TransmitModeType:
        handleTransmitModeReport(message);
        return true;
    case SmuxType:
        handleSmuxReport(message);
        return true;
    case PassthroughType:
        handlePassthroughReport(message);
        return true;
    case PortModeType:
        handlePortModeReport(message);
        return true;
    case int(WrexaMessageType::AutoSrc):
        handleAutoSrcReport(message);
        return true;
    case DeviceTypeType:
        handleDeviceTypeReport(message);
        return true;
    case RackConnectedType:
        if (isMadiPort(message.deviceId()) && message.dataByte(0) <= MaximumRackType)
            setRackType(message.deviceId(), message.dataByte(0));
        return true;
    case RackCardTypeType:
        handleRackCardType(message);
        return true;
    case RackCodeDateType:
        handleRackCodeDate(message);
        return true;
    case RackPsuVoltageType:
        handleRackPsuVoltage(message);
        return true;
    case UnusedReportType:
        return true;
    case QuennetControlType:
        handleQuennetControl(message);
        return true;
    default:
        return false;
    }
}

void WrexaMadiCard::sendTransmitMode(uint8_t port)
{
    const MadiPortState &state = m_madiPorts[port];
    const uint8_t signalCount = uint8_t(state.signalCount() + (state.true96k() == 1 ? 128 : 0));
    sendMessage(WrexaMessage(WrexaMessageType(TransmitModeType), port,
                             {uint8_t(state.dataSetAuto() ? 1 : 0), signalCount}));
    sendMessage(WrexaMessage(WrexaMessageType(SmuxType), port, {uint8_t(state.smux() ? 1 : 0)}));
    sendMessage(
        WrexaMessage(WrexaMessageType(PassthroughType), port, {uint8_t(state.passthrough() ? 1 : 0)}));
    log(1) << "Sending transmit mode for " << MadiText::port(port)
           << "\nAuto:         " << state.dataSetAuto() << "\nSignal count: " << state.signalCount()
           << "\nTrue 96K:     " << (state.true96k() == 1) << "\nSMUX enabled: " << state.smux()
           << "\nPassthrough:  " << state.passthrough();
}

void WrexaMadiCard::reportTransmitMode(uint8_t port)
{
    const MadiPortState &state = m_madiPorts[port];
    listener()->transmitModeChanged(port, state.transmitMode(), state.signalCount(), state.smux(),
                                    state.passthrough());
}

void WrexaMadiCard::sendSocketValue(uint32_t type, uint16_t socket, uint32_t value)
{
    sendQuennetControl(QuennetControlMessage(type, uint32_t(socket) + 1, value));
}

void WrexaMadiCard::sendSocketValue(uint32_t type, uint16_t socket, float value)
{
    sendQuennetControl(QuennetControlMessage(type, uint32_t(socket) + 1, value));
}

void WrexaMadiCard::sendQuennetControl(const QuennetControlMessage &message)
{
    sendMessage(WrexaMessage(WrexaMessageType(QuennetControlType), 0, message.toBytes()));
}

void WrexaMadiCard::setRackType(uint8_t port, uint32_t rackType)
{
    RackInfo &rack = m_racks[port];
    if (rackType != rack.rackType) {
        rack.details = MadiRackDetails();
        rack.cardTypes.fill(0);
        rack.rackType = rackType;
        m_sockets.fill(SocketState());
        m_socketParameters.fill(SocketParameters());
        log(1) << "MADI rack: " << MadiText::rackType(rackType)
               << " connected to port: " << MadiText::port(port) << " with id: " << rack.rackId;
    }
    MadiPortState &state = m_madiPorts[port];
    if (settings()->enforceMadiTransmitMode() && rackType != 0 &&
        state.transmitMode() == MadiQuennetControl && state.smux() == (state.consoleSamplerate() == 2)) {
        state.applyTransmitMode(MadiQuennetControl, m_cardSamplerate);
        sendTransmitMode(port);
    }
    listener()->rackTypeChanged(port, rack.rackId, rack.rackType);
}

void WrexaMadiCard::reportRack(uint8_t port)
{
    const RackInfo &rack = m_racks[port];
    listener()->rackTypeChanged(port, rack.rackId, rack.rackType);
    for (uint8_t slot = 0; slot < RackSlotCount; ++slot)
        listener()->rackCardTypeChanged(rack.rackId, slot, rack.cardTypes[slot]);
    listener()->rackDetailsChanged(port, rack.details);
}

void WrexaMadiCard::handleTransmitModeReport(const WrexaMessage &message)
{
    const uint8_t port = message.deviceId();
    if (!isMadiPort(port) || message.dataSize() < 2)
        return;
    MadiPortState &state = m_madiPorts[port];
    const bool automatic = message.dataByte(0) == 1;
    const uint8_t signalCount = message.dataByte(1) & 0x7F;
    const bool true96k = (message.dataByte(1) & 0x80) != 0;
    log(1) << "Card reports transmit mode for port " << MadiText::port(port)
           << " Data set auto: " << automatic << " signal count: " << signalCount
           << " transmit samplerate: " << rate(true96k);
    const bool enforce = settings()->enforceMadiTransmitMode();
    if (!state.dataSetAuto() && enforce) {
        if (automatic != state.dataSetAuto() || signalCount != state.signalCount() ||
            int32_t(true96k) != state.true96k()) {
            log(2) << MadiText::port(port) << " Not allowing card to change transmit mode to ("
                   << (automatic ? "Auto" : "Fixed") << "/" << signalCount << "/" << rate(true96k)
                   << "). Forcing current mode " << MadiText::transmitMode(state.transmitMode())
                   << " to card.";
            sendTransmitMode(port);
        }
    } else {
        state.setDataSetAuto(automatic);
        state.setSignalCount(signalCount);
        state.setTrue96k(true96k ? 1 : 0);
        if (enforce)
            log(2) << MadiText::port(port) << " Auto mode updating values (" << signalCount << "/"
                   << rate(true96k) << "). Mode is: " << MadiText::transmitMode(state.transmitMode());
    }
    reportTransmitMode(port);
}

void WrexaMadiCard::handleSmuxReport(const WrexaMessage &message)
{
    const uint8_t port = message.deviceId();
    if (!isMadiPort(port) || message.dataSize() != 1)
        return;
    MadiPortState &state = m_madiPorts[port];
    const bool smux = message.dataByte(0) == 1;
    log(1) << "Card changed SMUX state to " << smux << " for port " << MadiText::port(port);
    const bool enforce = settings()->enforceMadiTransmitMode();
    if (!state.dataSetAuto() && enforce) {
        if (smux != state.smux()) {
            log(2) << MadiText::port(port) << " Not allowing card to change SMUX state. Forcing current mode "
                   << MadiText::transmitMode(state.transmitMode()) << " to card.";
            sendTransmitMode(port);
        }
    } else {
        state.setSmux(smux);
        if (enforce)
            log(2) << MadiText::port(port)
                   << " No need to force SMUX state in Auto mode updating SMUX value to "
                   << (smux ? "ON" : "OFF") << ". Mode is: " << MadiText::transmitMode(state.transmitMode());
    }
    reportTransmitMode(port);
}

void WrexaMadiCard::handlePassthroughReport(const WrexaMessage &message)
{
    const uint8_t port = message.deviceId();
    if (!isMadiPort(port) || message.dataSize() != 1)
        return;
    MadiPortState &state = m_madiPorts[port];
    const bool passthrough = message.dataByte(0) == 1;
    log(1) << "Card changed passthrough state to " << passthrough << " for port " << MadiText::port(port);
    if (!settings()->enforceMadiTransmitMode()) {
        state.setPassthrough(passthrough);
    } else if (passthrough != state.passthrough()) {
        log(2) << "Not allowing card to change pass through state. Forcing current mode "
               << MadiText::transmitMode(state.transmitMode()) << " to card.";
        sendTransmitMode(port);
    }
    reportTransmitMode(port);
}

void WrexaMadiCard::handlePortModeReport(const WrexaMessage &message)
{
    const uint8_t mode = message.dataByte(0);
    if (mode != m_portMode) {
        log(1) << "MADI card changed port mode to: " << (mode != 0 ? "Dual" : "Redundant");
        m_portMode = mode;
    }
    listener()->portModeChanged(mode);
}

void WrexaMadiCard::handleAutoSrcReport(const WrexaMessage &message)
{
    if (message.deviceId() != 0)
        return;
    const uint8_t state = message.dataByte(0);
    m_autoSrc = state & 0x01;
    listener()->automaticSrcChanged((state & 0x01) != 0);
    listener()->samplerateConversionErrorChanged((state & 0x02) != 0);
    listener()->samplerateConversionDirectionChanged(uint8_t(state >> 4));
}

void WrexaMadiCard::handleDeviceTypeReport(const WrexaMessage &message)
{
    const uint8_t port = message.deviceId();
    if (!isMadiPort(port) || message.dataSize() != 1)
        return;
    MadiPortState &state = m_madiPorts[port];
    const int32_t type = message.dataByte(0);
    if (type == state.deviceType) {
        ++state.deviceTypeReportCount;
        if (state.deviceTypeReportCount % 50 == 0)
            log(3) << "MADI device type " << MadiText::deviceType(type) << " was reported "
                   << state.deviceTypeReportCount << " times.";
        return;
    }
    const int32_t previous = state.deviceType;
    if (state.deviceTypeReportCount >= 2)
        log(1) << "MADI device type " << MadiText::deviceType(previous) << " was reported "
               << state.deviceTypeReportCount << " times before changing to " << MadiText::deviceType(type);
    state.deviceType = type;
    state.deviceTypeReportCount = 0;
    log(1) << "MADI device type in port " << MadiText::port(port)
           << " changed to: " << MadiText::deviceType(type);
    if (type == RackDevice)
        requestRackInfo();
    else if (previous == RackDevice && !isRackConnected())
        setRackType(port, 0);
    listener()->deviceTypeChanged(0, m_madiPorts[0].deviceType);
    listener()->deviceTypeChanged(1, m_madiPorts[1].deviceType);
}

void WrexaMadiCard::handleRackCardType(const WrexaMessage &message)
{
    const uint8_t port = message.deviceId();
    if (!isMadiPort(port))
        return;
    RackInfo &rack = m_racks[port];
    if (m_madiPorts[port].deviceType != RackDevice || rack.rackType == 0) {
        log(3) << "Rack card type message received for port " << MadiText::port(port)
               << " but no rack connected to that port.";
        return;
    }
    const uint8_t slot = message.dataByte(0);
    const uint8_t type = message.dataByte(1);
    if (slot >= RackSlotCount || type >= 13 || type == rack.cardTypes[slot])
        return;
    rack.cardTypes[slot] = type;
    log(1) << "MADI rack card with id " << rack.rackId << " in slot " << slot
           << " changed to: " << MadiText::rackCardType(type);
    listener()->rackCardTypeChanged(rack.rackId, slot, type);
}

void WrexaMadiCard::handleRackCodeDate(const WrexaMessage &message)
{
    const uint8_t port = message.deviceId();
    if (!isMadiPort(port) || message.dataSize() != 4 || m_madiPorts[port].deviceType != RackDevice)
        return;
    MadiRackDetails &details = m_racks[port].details;
    const uint8_t first = fromBcd(message.dataByte(0));
    const uint8_t second = fromBcd(message.dataByte(1));
    const auto year = uint16_t(fromBcd(message.dataByte(2)) * 100 + fromBcd(message.dataByte(3)));
    if (first == details.codeDateFirst && second == details.codeDateSecond && year == details.codeDateYear)
        return;
    details.codeDateFirst = first;
    details.codeDateSecond = second;
    details.codeDateYear = year;
    log(1) << "Rack code date (" << first << "/" << second << "/" << year << ")";
    listener()->rackDetailsChanged(port, details);
}

void WrexaMadiCard::handleRackPsuVoltage(const WrexaMessage &message)
{
    const uint8_t port = message.deviceId();
    if (!isMadiPort(port) || message.dataSize() != 3 || m_madiPorts[port].deviceType != RackDevice)
        return;
    const uint8_t supply = message.dataByte(0);
    if (supply > 1) {
        log(3) << "Rack PSU voltage report dropped. Unknown PSU index: " << supply;
        return;
    }
    const uint8_t rail = message.dataByte(1);
    const float reading = message.dataByte(2);
    size_t index = 3;
    int nominal = rail < 16 ? rail : -15;
    float volts = reading / -10.0f;
    if (rail == 5 || rail == 7 || rail == 15) {
        index = rail == 5 ? 0 : (rail == 7 ? 1 : 2);
        volts = reading / 10.0f;
    }
    MadiRackDetails &details = m_racks[port].details;
    float &stored = supply == 0 ? details.psuA[index] : details.psuB[index];
    if (std::fabs(volts - stored) <= 0.09f)
        return;
    log(1) << "Rack PSU voltage changed for " << (supply == 0 ? "PSU A" : "PSU B") << " for voltage "
           << nominal << "V"
           << " to: " << volts << "V";
    stored = volts;
    listener()->rackDetailsChanged(port, details);
}

void WrexaMadiCard::handleQuennetControl(const WrexaMessage &message)
{
    const QuennetControlMessage parsed = m_parser->parse(message.data(), message.dataSize());
    if (!parsed.isValid()) {
        log(3) << "Invalid rack message received. Skipping the message...";
        return;
    }
    if (parsed.socket() > SocketCount)
        return;
    switch (parsed.type()) {
    case ChatMessage:
        for (const auto &client : m_chatClients)
            client->chatMessageReceived(message.deviceId(), parsed);
        return;
    case PadValue:
    case PhantomPowerValue:
    case Parameter4700Value:
    case GainValue:
    case Parameter4600Value:
    case Parameter6200Value:
        handleSocketValue(parsed);
        return;
    default:
        log(1) << "QuennetControl message with type id " << parsed.type() << " for socket "
               << int64_t(parsed.socket()) - 1 << " wasn't handled as no handling is implemented for it.";
        return;
    }
}

void WrexaMadiCard::handleSocketValue(const QuennetControlMessage &message)
{
    // Per-socket values carry a 1-based socket number and a 4-byte payload.
    if (message.socket() == 0 || message.wordCount() < 5)
        return;
    const auto socket = uint8_t(message.socket() - 1);
    const uint32_t value = message.firstValue();
    const int64_t now = monotonicNanoseconds();
    SocketState &state = m_sockets[socket];
    SocketParameters &parameters = m_socketParameters[socket];
    switch (message.type()) {
    case PadValue:
        if (acceptReported(state.pad, value != 0, now))
            listener()->socketInputPadChanged(socket, state.pad.value);
        break;
    case PhantomPowerValue:
        if (acceptReported(state.phantomPower, value != 0, now))
            listener()->socketPhantomPowerChanged(socket, state.phantomPower.value);
        break;
    case Parameter4700Value:
        if (acceptReported(state.parameter4700, uint8_t(value), now))
            listener()->socketParameter4700Changed(socket, state.parameter4700.value);
        break;
    case GainValue: {
        const float gain = message.firstFloatValue();
        if (!(std::fabs(gain - state.gain.value) > GainTolerance)) {
            state.gain.time = NoTime;
        } else if (state.gain.time < now - EchoWindow) {
            state.gain.value = gain;
            listener()->socketGainChanged(socket, gain);
        }
        break;
    }
    case Parameter4600Value:
        if (parameters.parameter4600 != (value == 0)) {
            parameters.parameter4600 = value == 0;
            listener()->socketParameter4600Changed(socket, parameters.parameter4600);
        }
        break;
    case Parameter6200Value:
        if (parameters.parameter6200 != value) {
            parameters.parameter6200 = value;
            listener()->socketParameter6200Changed(socket, value);
        }
        break;
    default:
        break;
    }
}

template <typename T> bool WrexaMadiCard::acceptReported(TimedValue<T> &value, T reported, int64_t now)
{
    if (reported == value.value) {
        value.time = NoTime;
        return false;
    }
    if (value.time >= now - EchoWindow)
        return false;
    value.value = reported;
    return true;
}

} // namespace Tervane::Wrexa
