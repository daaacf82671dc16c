#include "cardslot/tarnak/TarnakRackUpdater.h"

#include "cardslot/tarnak/TarnakRackLink.h"

#include "cardslot/IWrexaSettings.h"
#include "cardslot/IWrexaSlotListener.h"

#include <algorithm>
#include <array>

namespace Tervane::Wrexa {

namespace {
constexpr uint8_t RackTarget = 2;
constexpr int PacketsPerStep = 6;
constexpr int64_t PacketSize = 16;
constexpr int32_t FinalWaitSteps = 150;
} // namespace

TarnakRackUpdater::TarnakRackUpdater(std::shared_ptr<IWrexaSettings> settings,
                                     std::shared_ptr<IWrexaSlotListener> slotListener)
    : m_settings(std::move(settings)), m_slotListener(std::move(slotListener))
{}

void TarnakRackUpdater::prepareUpdate(uint8_t rackId, TarnakRackType rackType, uint32_t rackVersion)
{
    forgetUpdate(rackId);
    if (!m_settings->rackFirmwareExists(rackType))
        return;
    auto manager = std::make_shared<TarnakRackUpdateManager>(rackId, rackVersion,
                                                             m_settings->rackFirmwareFile(rackType));
    if (!manager->updateNeeded())
        return;
    if (m_settings->automaticRackUpdate()) {
        manager->setState(TarnakRackUpdateManager::Start);
        m_updates.push_back(std::move(manager));
    } else if (m_slotListener) {
        m_slotListener->updateRequired(RackTarget, rackId, int(rackVersion), manager->imageVersion());
    }
}

bool TarnakRackUpdater::hasUpdate(uint8_t rackId) const
{
    return managerOf(rackId) != nullptr;
}

void TarnakRackUpdater::stepUpdate(TarnakRackLink &link, uint8_t rackId)
{
    TarnakRackUpdateManager *manager = managerOf(rackId);
    if (manager == nullptr)
        return;
    m_keepAlive[rackId] = false;
    m_timedOut[rackId] = false;
    switch (manager->state()) {
    case TarnakRackUpdateManager::Start:
        link.sendStartUpdate(rackId);
        manager->setState(TarnakRackUpdateManager::Waiting);
        break;
    case TarnakRackUpdateManager::Sending:
        sendData(link, *manager);
        break;
    case TarnakRackUpdateManager::Finish:
        manager->setFinishSequence(link.currentSequence());
        link.sendFirmwarePacket(rackId, true, 0, nullptr, 0);
        manager->setState(TarnakRackUpdateManager::FinalWait);
        break;
    case TarnakRackUpdateManager::FinalWait:
        if (manager->waitCount() >= FinalWaitSteps) {
            m_timedOut[rackId] = true;
        } else {
            m_keepAlive[rackId] = true;
            manager->countWait();
        }
        break;
    case TarnakRackUpdateManager::Waiting:
        break;
    }
}

bool TarnakRackUpdater::keepAlive(uint8_t rackId) const
{
    const auto found = m_keepAlive.find(rackId);
    return hasUpdate(rackId) && found != m_keepAlive.end() && found->second;
}

bool TarnakRackUpdater::timedOut(uint8_t rackId) const
{
    const auto found = m_timedOut.find(rackId);
    return hasUpdate(rackId) && found != m_timedOut.end() && found->second;
}

void TarnakRackUpdater::confirmUpdateStart(uint8_t rackId)
{
    TarnakRackUpdateManager *manager = managerOf(rackId);
    if (manager == nullptr)
        return;
    if (m_slotListener)
        m_slotListener->updateStarted(RackTarget, rackId);
    manager->setState(TarnakRackUpdateManager::Sending);
}

bool TarnakRackUpdater::dataConfirmed(uint8_t rackId, uint8_t sequence)
{
    TarnakRackUpdateManager *manager = managerOf(rackId);
    if (manager == nullptr)
        return false;
    if (manager->state() == TarnakRackUpdateManager::FinalWait) {
        if (sequence != manager->finishSequence())
            return false;
        manager->setState(TarnakRackUpdateManager::Waiting);
        return true;
    }
    if (manager->remaining() == 0)
        manager->setState(TarnakRackUpdateManager::Finish);
    return false;
}

void TarnakRackUpdater::finishUpdate(uint8_t rackId, bool success)
{
    if (m_slotListener)
        m_slotListener->updateFinished(RackTarget, rackId, success);
    forgetUpdate(rackId);
}

void TarnakRackUpdater::forgetUpdate(uint8_t rackId)
{
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                                   [rackId](const auto &manager) { return manager->rackId() == rackId; }),
                    m_updates.end());
}

TarnakRackUpdateManager *TarnakRackUpdater::managerOf(uint8_t rackId) const
{
    const auto found = std::find_if(m_updates.begin(), m_updates.end(),
                                    [rackId](const auto &manager) { return manager->rackId() == rackId; });
    return found == m_updates.end() ? nullptr : found->get();
}

void TarnakRackUpdater::sendData(TarnakRackLink &link, TarnakRackUpdateManager &manager)
{
    for (int packet = 0; packet < PacketsPerStep; ++packet) {
        const int64_t count = std::min(manager.remaining(), PacketSize);
        if (count <= 0)
            continue;
        std::array<uint8_t, PacketSize> buffer{};
        const int64_t read = manager.readChunk(buffer.data(), count);
        link.sendFirmwarePacket(manager.rackId(), false, manager.flashAddress(), buffer.data(),
                                size_t(std::max<int64_t>(read, 0)));
    }
    const int64_t size = manager.imageSize();
    const auto percent = uint8_t(size <= 0 ? 100 : (size - manager.remaining()) * 100 / size);
    if (m_slotListener)
        m_slotListener->updateProgress(RackTarget, manager.rackId(), percent);
}

} // namespace Tervane::Wrexa
