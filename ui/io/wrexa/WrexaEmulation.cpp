#include "ui/io/wrexa/WrexaEmulation.h"

#include "cardslot/emulation/EmulatingWrexaConnection.h"
#include "cardslot/emulation/WrexaEmulator.h"
#include "model/ThreadAwareDelete.h"
#include "ui/UiLog.h"

#include <QDebug>

namespace Orvenna::UI {

namespace {

constexpr int SlotCount = 2;
constexpr int EmulatedHostEngineType = 2;

} // namespace

WrexaEmulation::WrexaEmulation(std::shared_ptr<Tervane::Wrexa::IWrexaLogger> logger)
    : m_emulators(std::make_shared<Emulators>()), m_context(new QObject)
{
    m_emulators->logger = std::move(logger);
}

WrexaEmulation::~WrexaEmulation() = default;

void WrexaEmulation::ContextDeleter::operator()(QObject *context) const
{
    OrvennaCore::deleteNowOrOnItsThread(context);
}

bool WrexaEmulation::isEmulationEnabled() const
{
    qCDebug(uiLog) << "!!!! Using Wrexa emulation !!!!";
    return true;
}

std::shared_ptr<WrexaEmulation::Emulator> WrexaEmulation::Emulators::emulatorFor(int slotIndex)
{
    if (slotIndex < 0 || slotIndex >= SlotCount) {
        qCWarning(uiLog) << "WrexaEmulation: there is no card slot with index" << slotIndex;
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto &entry : list) {
        if (entry.first == slotIndex)
            return entry.second;
    }
    // The library numbers its slots from 1.
    auto emulator = std::make_shared<Emulator>(slotIndex + 1, EmulatedHostEngineType, logger);
    list.emplace_back(slotIndex, emulator);
    return emulator;
}

std::shared_ptr<WrexaEmulation::Emulator> WrexaEmulation::emulatorFor(int slotIndex)
{
    return m_emulators->emulatorFor(slotIndex);
}

std::shared_ptr<Tervane::Wrexa::IWrexaConnection> WrexaEmulation::connectionFor(int slotIndex)
{
    const auto emulator = emulatorFor(slotIndex);
    if (!emulator)
        return nullptr;
    return emulator->connection();
}

void WrexaEmulation::changeEmulator(int slotIndex, EmulatorChange change)
{
    if (!change || !emulatorFor(slotIndex))
        return;
    const std::weak_ptr<Emulators> weakEmulators = m_emulators;
    QMetaObject::invokeMethod(
        m_context.get(),
        [weakEmulators, slotIndex, change = std::move(change)] {
            const auto emulators = weakEmulators.lock();
            if (!emulators)
                return;
            if (const auto emulator = emulators->emulatorFor(slotIndex))
                change(*emulator);
        },
        Qt::QueuedConnection);
}

} // namespace Orvenna::UI
