#include "cardslot/updaters/OptocoreUpdater.h"

#include "cardslot/IWrexaFirmwareFile.h"
#include "cardslot/IWrexaSettings.h"
#include "cardslot/IWrexaSlotListener.h"
#include "cardslot/WrexaMessage.h"

namespace Tervane::Wrexa {

namespace {
constexpr uint8_t OptocoreTarget = 3;
constexpr uint8_t ModuleId = 0;
constexpr uint8_t FinishStep = 5;
} // namespace

OptocoreUpdater::OptocoreUpdater(std::shared_ptr<IWrexaSlotListener> slotListener,
                                 std::shared_ptr<IWrexaSettings> settings,
                                 std::shared_ptr<WrexaSlotLogger> logger)
    : m_slotListener(std::move(slotListener)), m_settings(std::move(settings)), m_logger(std::move(logger))
{}

void OptocoreUpdater::checkVersion(const std::string &moduleVersion)
{
    const auto image = m_settings->optocoreFirmwareFile(false);
    if (image && m_slotListener)
        m_slotListener->updateRequired(OptocoreTarget, ModuleId, image->versionText(), moduleVersion);
}

void OptocoreUpdater::handleMessage(const WrexaMessage &message)
{
    if (message.deviceId() != FinishStep || !m_slotListener)
        return;
    m_slotListener->updateProgress(OptocoreTarget, ModuleId, 0);
    m_slotListener->updateFinished(OptocoreTarget, ModuleId, true);
}

} // namespace Tervane::Wrexa
