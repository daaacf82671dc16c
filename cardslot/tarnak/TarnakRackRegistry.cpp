#include "cardslot/tarnak/TarnakRackRegistry.h"

#include "cardslot/tarnak/TarnakRackMessage.h"

#include "cardslot/WrexaSlotLogger.h"

#include <algorithm>

namespace Tervane::Wrexa {

namespace {
constexpr uint8_t AnnouncementLength = 17;
constexpr uint8_t NoId = 255;
constexpr uint8_t IgnoredAnnouncements = 5;
constexpr uint8_t IdsPerPort = 2;
constexpr uint8_t SocketsPerPort = 32;
constexpr uint8_t LastRackPort = 1;
constexpr int32_t StageBoxModel = 16;
constexpr int32_t WallRackModel = 32;
constexpr int32_t SweepsWithGrace = 2;
constexpr uint8_t InputDirection = 1;

template <typename Predicate> void eraseIf(std::vector<TarnakRackRegistry::Rack> &racks, Predicate predicate)
{
    racks.erase(std::remove_if(racks.begin(), racks.end(), predicate), racks.end());
}
} // namespace

TarnakRackRegistry::TarnakRackRegistry(std::shared_ptr<WrexaSlotLogger> logger) : m_logger(std::move(logger))
{}

TarnakRackRegistry::Rack TarnakRackRegistry::rackById(uint8_t id) const
{
    return find(m_live, id);
}

TarnakRackRegistry::Rack TarnakRackRegistry::lostRackById(uint8_t id) const
{
    return find(m_lost, id);
}

TarnakRackRegistry::Rack TarnakRackRegistry::rackOfSocket(uint8_t socket, uint8_t direction) const
{
    for (const Rack &rack : m_live) {
        const bool input = direction == InputDirection;
        const size_t first = input ? rack->firstInputSocket : rack->firstOutputSocket;
        const size_t count = input ? rack->inputs.size() : rack->outputs.size();
        if (socket >= first && socket < first + count)
            return rack;
    }
    return nullptr;
}

uint8_t TarnakRackRegistry::localIndex(uint8_t socket, uint8_t direction) const
{
    const Rack rack = rackOfSocket(socket, direction);
    if (!rack)
        return socket;
    return uint8_t(socket - (direction == InputDirection ? rack->firstInputSocket : rack->firstOutputSocket));
}

TarnakRackType TarnakRackRegistry::rackTypeOf(uint8_t id) const
{
    const Rack rack = rackById(id);
    return rack ? rack->rackType() : TarnakJuveltStageBox;
}

bool TarnakRackRegistry::judgeAnnouncement(const TarnakRackMessage &announcement)
{
    if (announcement.lengthByte() != AnnouncementLength || announcement.byte(1) != NoId)
        return false;
    const uint8_t port = announcement.byte(13);
    // Ids and socket ranges exist for rack ports 0 and 1 only.
    if (port > LastRackPort) {
        m_logger->line(3) << "Tarnak rack announcement refused. Invalid rack port: " << port;
        return false;
    }
    if (m_pending) {
        if (m_announcementCount++ < IgnoredAnnouncements)
            return false;
        m_pending.reset();
        m_pendingId = 0;
        m_announcementCount = 0;
    }
    const int32_t model = announcement.byte(10);
    if (model == StageBoxModel)
        m_pending = std::make_shared<JuveltStageBox>(announcement);
    else if (model == WallRackModel)
        m_pending = std::make_shared<YarnicWallLCD>(announcement);
    else
        return false;
    eraseIf(m_live, [&](const Rack &rack) { return rack->updating.load() != 0 && rack->port == port; });

    const uint8_t rackPort = redundantMode() ? 0 : port;
    const auto lastId = uint8_t(IdsPerPort * rackPort + IdsPerPort);
    auto candidate = uint8_t(IdsPerPort * rackPort);
    auto firstInput = uint8_t(SocketsPerPort * rackPort);
    uint8_t firstOutput = firstInput;
    while (const Rack holder = rackById(candidate)) {
        ++candidate;
        if (candidate == lastId)
            break;
        firstInput = uint8_t(firstInput + holder->inputs.size());
        firstOutput = uint8_t(firstOutput + holder->outputs.size());
    }
    if (candidate == lastId || rackById(candidate)) {
        m_pending.reset();
    } else {
        m_pendingId = candidate;
        m_pending->firstInputSocket = firstInput;
        m_pending->firstOutputSocket = firstOutput;
    }
    const uint8_t assigned = m_pendingId;
    eraseIf(m_lost, [assigned](const Rack &rack) { return rack->id == assigned; });
    return true;
}

void TarnakRackRegistry::markPendingUpdating()
{
    if (!m_pending)
        return;
    m_pending->updating.exchange(1);
    m_pending->updateGrace.exchange(1);
    m_pending->missedSweeps = 0;
    m_updateRunning = 1;
}

void TarnakRackRegistry::commitPending()
{
    if (!m_pending)
        return;
    m_pending->id = m_pendingId;
    m_pending->presenceConfirmed = 1;
    m_live.push_back(std::move(m_pending));
    m_pending.reset();
    m_pendingId = 0;
}

void TarnakRackRegistry::setConfirmed(uint8_t id, uint8_t value)
{
    if (const Rack rack = rackById(id))
        rack->presenceConfirmed = value;
}

void TarnakRackRegistry::clearUpdating(uint8_t id)
{
    const Rack rack = rackById(id) ? rackById(id) : lostRackById(id);
    if (rack)
        rack->updating.exchange(0);
    m_updateRunning = 0;
    for (const Rack &live : m_live)
        live->presenceConfirmed = 1;
}

std::vector<uint8_t> TarnakRackRegistry::sweep(bool keepConfirmed)
{
    std::vector<uint8_t> lost;
    for (auto it = m_live.begin(); it != m_live.end();) {
        TarnakRack &rack = **it;
        const bool grace = rack.updateGrace.load() != 0;
        if (rack.presenceConfirmed != 0 || grace) {
            if (rack.presenceConfirmed != 0) {
                rack.presenceConfirmed = keepConfirmed ? 1 : 0;
            } else if (++rack.missedSweeps > SweepsWithGrace) {
                rack.updateGrace.exchange(0);
            }
            ++it;
            continue;
        }
        if (updateRunning() && rack.updating.load() == 0) {
            ++it;
            continue;
        }
        lost.push_back(rack.id);
        m_lost.push_back(*it);
        it = m_live.erase(it);
    }
    return lost;
}

bool TarnakRackRegistry::readdLost(uint8_t id)
{
    const auto found =
        std::find_if(m_lost.begin(), m_lost.end(), [id](const Rack &rack) { return rack->id == id; });
    if (found == m_lost.end())
        return false;
    m_live.push_back(*found);
    m_lost.erase(found);
    return true;
}

void TarnakRackRegistry::removeLive(uint8_t id)
{
    const auto found =
        std::find_if(m_live.begin(), m_live.end(), [id](const Rack &rack) { return rack->id == id; });
    if (found != m_live.end())
        m_live.erase(found);
}

TarnakRackRegistry::Rack TarnakRackRegistry::find(const std::vector<Rack> &racks, uint8_t id)
{
    const auto found =
        std::find_if(racks.begin(), racks.end(), [id](const Rack &rack) { return rack->id == id; });
    return found == racks.end() ? nullptr : *found;
}

} // namespace Tervane::Wrexa
