#include "io/cardslots/WrexaCardUpgrader.h"

#include "io/cardslots/CardUpgradeContext.h"
#include "io/cardslots/IWrexaCardUpgradeFinishedListener.h"
#include "io/cardslots/WrexaCard.h"

#include "cardslot/IWrexaSlot.h"

namespace Orvenna::Core {

namespace {

constexpr quint8 RetryLimit = 5;
constexpr int MicrocontrollerTarget = 0;
constexpr int FpgaTarget = 1;

} // namespace

WrexaCardUpgrader::WrexaCardUpgrader(int slotIndex, UpdateKind kind,
                                     std::shared_ptr<Tervane::Wrexa::IWrexaSlot> slot,
                                     std::shared_ptr<WrexaCard> card,
                                     IWrexaCardUpgradeFinishedListener *finishedListener,
                                     std::shared_ptr<CardUpgradeContext> context,
                                     std::chrono::milliseconds retryInterval)
    : m_slotIndex(slotIndex), m_kind(kind), m_slot(std::move(slot)), m_card(std::move(card)),
      m_finishedListener(finishedListener), m_context(std::move(context)), m_retryInterval(retryInterval)
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &WrexaCardUpgrader::startUpdate, Qt::QueuedConnection);
}

WrexaCardUpgrader::UpdateKind WrexaCardUpgrader::kind() const
{
    return m_kind;
}

void WrexaCardUpgrader::release()
{
    m_retryTimer.stop();
    m_released = true;
}

void WrexaCardUpgrader::startUpdate()
{
    m_retryTimer.stop();
    if (m_released)
        return;
    if (!m_slot || !m_slot->isReadyForUpdate()) {
        if (m_retryCount <= RetryLimit) {
            m_card->logLine(2) << "Unbale to update. Card is not ready schedule retry...";
            ++m_retryCount;
            m_retryTimer.start(m_retryInterval);
            return;
        }
        m_card->logLine(3) << "Unable to update card. The card is not ready!";
        finish();
        return;
    }
    if (m_kind == Microcontroller || m_kind == Both) {
        if (m_slot->isUpdateAvailable(MicrocontrollerTarget) || m_context) {
            start(MicrocontrollerTarget, "TIVA");
            return;
        }
        m_card->logLine(2) << "No need for TIVA update. Card is up to date...";
    }
    if (m_kind == Fpga || m_kind == Both) {
        if (m_slot->isUpdateAvailable(FpgaTarget) || m_context) {
            start(FpgaTarget, "FPGA");
            return;
        }
        m_card->logLine(2) << "No need for FPGA update. Card is up to date...";
    }
    finish();
}

bool WrexaCardUpgrader::start(int target, const char *name)
{
    m_card->logLine(2) << "Start " << name << " update...";
    if (m_slot->startUpdate(shared_from_this(), target))
        return true;
    m_card->logLine(3) << "Unable to start " << name << " update. The card refused it!";
    finish();
    return false;
}

void WrexaCardUpgrader::finish()
{
    m_card->logLine(2) << "WREXA card upgrade finished.";
    m_kind = Nothing;
    if (m_finishedListener)
        m_finishedListener->cardUpgradeFinished(m_slotIndex, this);
}

void WrexaCardUpgrader::updateStarted(uint8_t target, uint8_t)
{
    m_card->updateStarted(target);
}

void WrexaCardUpgrader::updateProgress(uint8_t target, uint8_t, uint8_t percent)
{
    m_card->updateProgress(target, percent);
}

void WrexaCardUpgrader::updateFinished(uint8_t target, uint8_t, bool success)
{
    m_card->updateFinished(target, success);
    if (m_released)
        return;
    if (m_kind == Both && (target == MicrocontrollerTarget || target == FpgaTarget)) {
        m_kind = target == MicrocontrollerTarget ? Fpga : Microcontroller;
        m_card->logLine(2) << "Schedule update for " << (m_kind == Microcontroller ? "TIVA" : "FPGA");
        m_retryTimer.start(m_retryInterval);
        return;
    }
    finish();
}

} // namespace Orvenna::Core
