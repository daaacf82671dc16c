#include "cardslot/tarnak/TarnakRackLink.h"

#include "cardslot/cards/IMessageHandlerContext.h"
#include "cardslot/cards/IWrexaTarnakCard.h"
#include "cardslot/tarnak/TarnakGainTable.h"

#include "cardslot/WrexaClock.h"
#include "cardslot/WrexaMessage.h"
#include "cardslot/WrexaSlotLogger.h"

#include <cmath>
#include <cstring>

namespace Tervane::Wrexa {

namespace {
constexpr int WriteType = 62;
constexpr int ReadType = 63;
constexpr int TrimType = 64;

constexpr uint8_t RegisterRead = 0;
constexpr uint8_t RegisterWrite = 1;
constexpr uint8_t BlockRead = 2;
constexpr uint8_t BlockWrite = 3;

constexpr uint16_t PortModeRegister = 0x0203;
constexpr uint16_t OutgoingBuffer = 0x0700;
constexpr uint16_t AvailableRegister = 0x0800;
constexpr uint16_t IncomingBuffer = 0x0801;

constexpr uint8_t AllRacks = 255;
constexpr uint8_t RackIdCount = 4;
constexpr uint8_t MaximumAvailableLength = 22;
constexpr int64_t ReadTimeout = 500;
constexpr float GainTolerance = 0.001f;
constexpr size_t FirmwarePayloadSize = 21;
constexpr size_t FirmwareBytesPerPacket = 16;

enum Command : uint8_t
{
    ResetRack = 1,
    Discovery = 2,
    IdAssignment = 3,
    StartUpdate = 5,
    FirmwareData = 6,
    StatusRequest = 8,
    InputGroupSettings = 9,
    Announcement = 12,
    Confirmation = 14,
    Presence = 17,
    ChannelLabels = 27,
    RackOptions = 28,
    RackTypeCommand = 38,
};

constexpr size_t AnnouncementSize = 18;
constexpr size_t ConfirmationSize = 6;
constexpr size_t PresenceSize = 13;
constexpr uint8_t ConfirmationLength = 5;
constexpr uint8_t PresenceLength = 12;

std::vector<uint8_t> header(uint8_t kind, uint16_t address, uint8_t value)
{
    if (kind == RegisterRead || kind == RegisterWrite)
        return {kind, uint8_t(address & 0xFF), uint8_t(address >> 8), value};
    const uint8_t count = value == 0 ? 0 : uint8_t(value - 1);
    return {kind, count, uint8_t(address & 0xFF), uint8_t(address >> 8)};
}

WrexaMessage linkMessage(const std::vector<uint8_t> &data)
{
    const int type = data[0] == RegisterWrite || data[0] == BlockWrite ? WriteType : ReadType;
    return WrexaMessage(WrexaMessageType(type), 0, data.data(), data.size());
}
} // namespace

TarnakRackLink::TarnakRackLink(Card &card, std::shared_ptr<IWrexaSettings> settings,
                               std::shared_ptr<IWrexaSlotListener> slotListener,
                               std::shared_ptr<WrexaSlotLogger> logger)
    : m_card(card), m_logger(logger), m_updater(std::move(settings), std::move(slotListener)),
      m_registry(std::move(logger))
{}

void TarnakRackLink::pollAvailable()
{
    m_card.sendMessage(linkMessage(header(RegisterRead, AvailableRegister, 0)));
}

void TarnakRackLink::readWaitingMessage()
{
    const auto count = uint8_t(m_availableLength + 1);
    m_outstandingLength = count;
    std::vector<uint8_t> data = header(BlockRead, IncomingBuffer, count);
    data.resize(data.size() + count, 0);
    m_card.sendMessage(linkMessage(data));
    m_availableLength = 0;
    m_readTime = monotonicNanoseconds();
}

void TarnakRackLink::writeRegisterOne(uint16_t address)
{
    m_card.sendMessage(linkMessage(header(RegisterWrite, address, 1)));
}

void TarnakRackLink::setOperationMode(bool redundant)
{
    if (redundant == m_registry.redundantMode())
        return;
    m_card.sendMessage(linkMessage(header(RegisterWrite, PortModeRegister, redundant ? 0 : 2)));
    m_registry.setRedundantMode(redundant);
    resetAllRacks();
}

void TarnakRackLink::resetRack(uint8_t rackId)
{
    sendCommand(rackId, ResetRack, {0});
}

void TarnakRackLink::resetAllRacks()
{
    for (uint8_t rackId = 0; rackId < RackIdCount; ++rackId)
        resetRack(rackId);
}

void TarnakRackLink::requestStatusOfAllRacks()
{
    if (m_registry.updateRunning())
        return;
    sendCommand(AllRacks, StatusRequest, {});
    m_logger->line(1) << "Requesting device status for all Tarnak racks.";
}

void TarnakRackLink::sendDiscovery()
{
    if (m_registry.updateRunning())
        return;
    const char text[] = "DiscoveryV2";
    sendCommand(AllRacks, Discovery, std::vector<uint8_t>(text, text + sizeof text));
}

void TarnakRackLink::sendIdAssignment()
{
    if (!m_registry.hasPending())
        return;
    const auto &identity = m_registry.pending()->identity;
    std::vector<uint8_t> payload(identity.begin(), identity.end());
    payload.push_back(m_registry.pendingId());
    sendCommand(AllRacks, IdAssignment, payload);
}

void TarnakRackLink::sendStartUpdate(uint8_t rackId)
{
    sendCommand(rackId, StartUpdate, {0});
}

void TarnakRackLink::sendFirmwarePacket(uint8_t rackId, bool finish, uint32_t address, const uint8_t *bytes,
                                        size_t count)
{
    std::vector<uint8_t> payload(FirmwarePayloadSize, 0);
    if (finish) {
        payload[0] = 0x01;
    } else {
        payload[1] = 0x02;
        payload[2] = uint8_t(address >> 16);
        payload[3] = uint8_t(address >> 8);
        payload[4] = uint8_t(address);
        if (count > 0)
            std::memcpy(payload.data() + 5, bytes, std::min(count, FirmwareBytesPerPacket));
    }
    sendCommand(rackId, FirmwareData, payload);
}

void TarnakRackLink::sendOptionsOfRack(uint8_t rackId)
{
    if (const auto rack = m_registry.rackById(rackId))
        sendCommand(rackId, RackOptions, {rack->optionA, rack->optionB});
}

void TarnakRackLink::sendChannelLabels(uint8_t socket, uint8_t direction)
{
    const auto rack = m_registry.rackOfSocket(socket, direction);
    if (!rack)
        return;
    const std::vector<uint8_t> payload =
        rack->labelPayload(m_registry.localIndex(socket, direction), direction);
    if (!payload.empty())
        sendCommand(rack->id, ChannelLabels, payload);
}

void TarnakRackLink::sendChangedInputGroups()
{
    for (const auto &rack : m_registry.liveRacks()) {
        for (size_t group = 0; group < TarnakRack::GroupCount; ++group) {
            const size_t first = group * TarnakRack::InputsPerGroup;
            const std::vector<uint8_t> payload = rack->groupPayload(group);
            if (payload.empty() || !rack->changedGroups[group])
                continue;
            if (!rack->acknowledgedGroups[group])
                rack->recordGroupSequence(group, currentSequence());
            sendCommand(rack->id, InputGroupSettings, payload);
            if (first + TarnakRack::InputsPerGroup <= rack->inputs.size()) {
                for (size_t k = 0; k < TarnakRack::InputsPerGroup; ++k) {
                    const TarnakRackInput &input = rack->inputs[first + k];
                    if (std::fabs(input.gain - input.lastSentGain) > GainTolerance)
                        m_card.sendMessage(WrexaMessage(WrexaMessageType(TrimType),
                                                        uint8_t(rack->firstInputSocket + first + k),
                                                        {TarnakGainTable::trimCode(input.gain)}));
                }
            }
            for (size_t k = first; k < std::min(first + TarnakRack::InputsPerGroup, rack->inputs.size()); ++k)
                rack->inputs[k].lastSentGain = rack->inputs[k].gain;
            rack->changedGroups[group] = false;
        }
    }
}

void TarnakRackLink::handleReadReply(const WrexaMessage &message)
{
    const size_t size = message.dataSize();
    if (size < 4) {
        m_logger->line(4) << "Tarnak message rejected. Length (" << uint64_t(size) << " bytes) is too short.";
        return;
    }
    if (size == 4) {
        if (m_outstandingLength == 0 || m_registry.updateRunning())
            m_availableLength = message.dataByte(3);
        if (m_availableLength > MaximumAvailableLength) {
            m_logger->line(4) << "Available Tarnak message ignored. Invalid length (" << m_availableLength
                              << " bytes).";
            m_availableLength = 0;
        }
        return;
    }
    if (size >= 8) {
        handleRackMessage(TarnakRackMessage::fromBytes(message.data() + 4, size - 4));
        return;
    }
    if (size == 7 && (message.dataByte(4) & 0x07) != 0)
        writeRegisterOne(PortModeRegister);
}

void TarnakRackLink::checkReadTimeout()
{
    if (m_outstandingLength == 0 || elapsedMilliseconds(m_readTime, monotonicNanoseconds()) <= ReadTimeout)
        return;
    m_logger->line(1) << "Timed out waiting for a reply to a read request (Tarnak rack).";
    m_outstandingLength = 0;
}

void TarnakRackLink::upkeepRacks()
{
    std::vector<uint8_t> timedOut;
    const auto racks = m_registry.liveRacks();
    for (const auto &rack : racks) {
        m_updater.stepUpdate(*this, rack->id);
        if (m_updater.keepAlive(rack->id))
            m_registry.setConfirmed(rack->id, 1);
        if (m_updater.timedOut(rack->id))
            timedOut.push_back(rack->id);
    }
    // A flash whose finish the rack never confirmed is not a success.
    for (uint8_t rackId : timedOut)
        completeUpdate(rackId, false);
}

void TarnakRackLink::sweepRacks()
{
    reportLost(m_registry.sweep(false));
}

void TarnakRackLink::reportAllRacks()
{
    const auto racks = m_registry.liveRacks();
    for (const auto &rack : racks)
        m_card.listener()->onRackConnected(rack->id, rack->rackType());
}

void TarnakRackLink::sendCommand(uint8_t rackId, uint8_t command, const std::vector<uint8_t> &payload)
{
    sendRackMessage(TarnakRackMessage::build(rackId, m_sequence.fetch_add(1), command, payload));
}

void TarnakRackLink::sendRackMessage(const TarnakRackMessage &message)
{
    if (message.isEmpty())
        return;
    std::vector<uint8_t> data = header(BlockWrite, OutgoingBuffer, uint8_t(message.length()));
    data.insert(data.end(), message.bytes().begin(), message.bytes().end());
    m_card.sendMessage(linkMessage(data));
}

void TarnakRackLink::handleRackMessage(const TarnakRackMessage &message)
{
    if (message.length() != m_outstandingLength)
        m_logger->line(4) << "Size of message read (" << uint64_t(message.length())
                          << " bytes) is different from requested data (" << m_outstandingLength
                          << " bytes).";
    m_outstandingLength = 0;
    if (message.length() < TarnakRackMessage::HeaderSize)
        return;
    switch (message.command()) {
    case Announcement:
        if (message.length() >= AnnouncementSize)
            handleAnnouncement(message);
        return;
    case Confirmation:
        if (message.length() >= ConfirmationSize)
            handleConfirmation(message);
        return;
    case Presence:
        if (message.length() >= PresenceSize)
            handlePresence(message);
        return;
    default:
        m_logger->line(4) << "Tarnak message not handled. Command ID = " << message.command() << ".";
        return;
    }
}

void TarnakRackLink::handleAnnouncement(const TarnakRackMessage &message)
{
    // Racks found lost here are reported as the periodic sweep reports them.
    reportLost(m_registry.sweep(true));
    if (m_registry.updateRunning())
        return;
    if (!m_registry.judgeAnnouncement(message))
        return;
    sendIdAssignment();
    if (!m_registry.hasPending())
        return;
    const uint8_t rackType = m_registry.pending()->variantIsOne() ? 1 : 0;
    sendCommand(m_registry.pendingId(), RackTypeCommand, {rackType});
    m_logger->line(2) << "Set rack type " << uint8_t(rackType + 1) << " to rack with id "
                      << m_registry.pendingId();
}

void TarnakRackLink::handleConfirmation(const TarnakRackMessage &message)
{
    if (message.lengthByte() != ConfirmationLength) {
        m_logger->line(1) << "Tarnak confirmation message rejected. Invalid length = " << message.lengthByte()
                          << ".";
        return;
    }
    const uint8_t sequence = message.byte(2);
    const uint8_t rackId = message.byte(4);
    const uint8_t command = message.byte(5);
    switch (command) {
    case ResetRack:
        return;
    case IdAssignment: {
        if (!m_registry.hasPending() || m_registry.pendingId() != rackId)
            return;
        const auto &pending = m_registry.pending();
        m_updater.prepareUpdate(rackId, pending->rackType(), pending->firmwareVersion());
        if (m_updater.hasUpdate(rackId))
            m_registry.markPendingUpdating();
        m_registry.commitPending();
        m_card.listener()->onRackConnected(rackId, m_registry.rackTypeOf(rackId));
        return;
    }
    case StartUpdate:
        if (!m_updater.hasUpdate(rackId))
            return;
        m_registry.setConfirmed(rackId, 1);
        if (const auto rack = m_registry.rackById(rackId))
            rack->updateGrace.exchange(0);
        m_updater.confirmUpdateStart(rackId);
        return;
    case FirmwareData:
        if (!m_updater.hasUpdate(rackId))
            return;
        m_registry.setConfirmed(rackId, 1);
        if (m_updater.dataConfirmed(rackId, sequence))
            completeUpdate(rackId, true);
        return;
    case InputGroupSettings: {
        const auto rack = m_registry.rackById(rackId);
        if (!rack || rack->ready != 0)
            return;
        rack->acknowledge(sequence);
        if (rack->allAcknowledged()) {
            m_card.listener()->onRackReady(rackId);
            rack->ready = 1;
        }
        return;
    }
    default:
        m_logger->line(1) << "Tarnak confirmation message not currently handled, command ID = " << command
                          << ".";
        return;
    }
}

void TarnakRackLink::handlePresence(const TarnakRackMessage &message)
{
    if (message.lengthByte() != PresenceLength)
        return;
    const uint8_t rackId = message.byte(4);
    if (m_registry.readdLost(rackId)) {
        m_card.listener()->onRackConnected(rackId, m_registry.rackTypeOf(rackId));
        m_logger->line(1) << "Tarnak rack " << rackId << " was lost but has been added back.";
    }
    m_registry.setConfirmed(rackId, 1);
    m_logger->line(1) << "Confirm Tarnak rack presence: rack " << rackId << ".";
}

void TarnakRackLink::reportLost(const std::vector<uint8_t> &rackIds)
{
    for (uint8_t rackId : rackIds) {
        if (m_updater.hasUpdate(rackId)) {
            m_registry.clearUpdating(rackId);
            m_updater.finishUpdate(rackId, false);
        }
        m_card.listener()->onRackDisconnected(rackId);
    }
}

void TarnakRackLink::completeUpdate(uint8_t rackId, bool success)
{
    m_registry.clearUpdating(rackId);
    m_updater.finishUpdate(rackId, success);
    m_registry.removeLive(rackId);
    m_card.listener()->onRackDisconnected(rackId);
}

} // namespace Tervane::Wrexa
