#pragma once

#include "cardslot/tarnak/TarnakRackMessage.h"
#include "cardslot/tarnak/TarnakRackRegistry.h"
#include "cardslot/tarnak/TarnakRackUpdater.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tervane::Wrexa {

class IWrexaSettings;
class IWrexaSlotListener;
class IWrexaTarnakCardListener;
class WrexaMessage;
class WrexaSlotLogger;
template <typename IListener> class IMessageHandlerContext;

// The register and buffer window of a Tarnak card through which the host talks to the racks, with the
// rack registry and the rack updater.
class TarnakRackLink
{
public:
    using Card = IMessageHandlerContext<IWrexaTarnakCardListener>;

    // The card outlives the link it owns.
    TarnakRackLink(Card &card, std::shared_ptr<IWrexaSettings> settings,
                   std::shared_ptr<IWrexaSlotListener> slotListener, std::shared_ptr<WrexaSlotLogger> logger);

    void pollAvailable();
    void readWaitingMessage();
    bool hasAvailable() const { return m_availableLength != 0; }
    bool mayRead() const { return m_outstandingLength == 0 || m_registry.updateRunning(); }
    void writeRegisterOne(uint16_t address);
    void setOperationMode(bool redundant);
    void resetRack(uint8_t rackId);
    void resetAllRacks();
    void requestStatusOfAllRacks();
    void sendDiscovery();
    void sendIdAssignment();
    void sendStartUpdate(uint8_t rackId);
    void sendFirmwarePacket(uint8_t rackId, bool finish, uint32_t address, const uint8_t *bytes,
                            size_t count);
    void sendOptionsOfRack(uint8_t rackId);
    void sendChannelLabels(uint8_t socket, uint8_t direction);
    void sendChangedInputGroups();
    void handleReadReply(const WrexaMessage &message);
    void checkReadTimeout();
    uint8_t currentSequence() const { return m_sequence.load(); }

    // The per-rack upkeep of the running update, every 20 ms.
    void upkeepRacks();
    // The periodic presence sweep: lost racks are reported gone.
    void sweepRacks();
    void reportAllRacks();

    TarnakRackRegistry &registry() { return m_registry; }
    const TarnakRackRegistry &registry() const { return m_registry; }

private:
    void sendCommand(uint8_t rackId, uint8_t command, const std::vector<uint8_t> &payload);
    void sendRackMessage(const TarnakRackMessage &message);
    void handleRackMessage(const TarnakRackMessage &message);
    void handleAnnouncement(const TarnakRackMessage &message);
    void handleConfirmation(const TarnakRackMessage &message);
    void handlePresence(const TarnakRackMessage &message);
    void reportLost(const std::vector<uint8_t> &rackIds);
    void completeUpdate(uint8_t rackId, bool success);

    Card &m_card;
    std::shared_ptr<WrexaSlotLogger> m_logger;
    TarnakRackUpdater m_updater;
    uint8_t m_availableLength = 0;
    uint8_t m_outstandingLength = 0;
    int64_t m_readTime = 0;
    std::atomic<uint8_t> m_sequence{0};
    TarnakRackRegistry m_registry;
};

} // namespace Tervane::Wrexa
