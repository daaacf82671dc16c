#pragma once

#include "cardslot/tarnak/TarnakRack.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Tervane::Wrexa {

class TarnakRackMessage;
class WrexaSlotLogger;

// The racks a Tarnak card has admitted: hands out ids and socket ranges from announcements, tracks
// presence and maps the host's socket numbers to a rack and a channel.
class TarnakRackRegistry
{
public:
    using Rack = std::shared_ptr<TarnakRack>;

    explicit TarnakRackRegistry(std::shared_ptr<WrexaSlotLogger> logger);

    Rack rackById(uint8_t id) const;
    Rack lostRackById(uint8_t id) const;
    // Direction 1 for inputs, outputs otherwise.
    Rack rackOfSocket(uint8_t socket, uint8_t direction) const;
    uint8_t localIndex(uint8_t socket, uint8_t direction) const;
    TarnakRackType rackTypeOf(uint8_t id) const;
    const std::vector<Rack> &liveRacks() const { return m_live; }

    bool judgeAnnouncement(const TarnakRackMessage &announcement);
    bool hasPending() const { return m_pending != nullptr; }
    uint8_t pendingId() const { return m_pendingId; }
    const Rack &pending() const { return m_pending; }

    void markPendingUpdating();
    void commitPending();
    void setConfirmed(uint8_t id, uint8_t value);
    void clearUpdating(uint8_t id);
    // The ids of the racks found lost, which move to the lost list.
    std::vector<uint8_t> sweep(bool keepConfirmed);
    bool readdLost(uint8_t id);
    void removeLive(uint8_t id);

    void setRedundantMode(bool redundant) { m_redundantMode.exchange(redundant ? 1 : 0); }
    bool redundantMode() const { return m_redundantMode.load() != 0; }
    bool updateRunning() const { return m_updateRunning != 0; }

private:
    static Rack find(const std::vector<Rack> &racks, uint8_t id);

    std::shared_ptr<WrexaSlotLogger> m_logger;
    std::vector<Rack> m_live;
    std::vector<Rack> m_lost;
    Rack m_pending;
    uint8_t m_pendingId = 0;
    uint8_t m_announcementCount = 0;
    std::atomic<uint8_t> m_redundantMode{1};
    uint8_t m_updateRunning = 0;
};

} // namespace Tervane::Wrexa
