/*
 * Links snapshot recall with two general-purpose signals. A trigger reads the session's setting
 * and asks the snapshot manager to load; the output is not touched there. It changes when the
 * manager reports a loaded snapshot, whose stored behaviour is looked up in the session.
 */
#include "io/GpioController.h"

#include "assembly/session/ISession.h"
#include "model/ISnapshotContext.h"
#include "model/records/ISnapshotData.h"
#include "model/records/ISnapshotDataList.h"
#include "recall/snapshots/ISnapshotManager.h"

namespace Orvenna::Core {

namespace {

constexpr quint16 GpiNone = 0;
// The two highest values are taken as commands, so a trigger cannot name snapshots 65534 or 65535.
constexpr quint16 GpiFirePrevious = 65534;
constexpr quint16 GpiFireNext = 65535;
constexpr quint8 GpoNone = 0;
constexpr quint8 GpoOn = 1;

} // namespace

GpioController::GpioController(OrvennaCore::ISession *session, OrvennaCore::ISnapshotManager *snapshotManager)
    : m_session(session), m_snapshotManager(snapshotManager)
{
    // Without a manager nothing is connected, and the output then changes through direct calls
    // alone.
    if (m_snapshotManager)
        connect(m_snapshotManager, &OrvennaCore::ISnapshotManager::snapshotLoaded, this,
                &GpioController::snapshotChanged);
}

void GpioController::resetOutput()
{
    m_output = false;
    emit outputChanged();
}

bool GpioController::input() const
{
    return false;
}

bool GpioController::output() const
{
    return m_output;
}

void GpioController::setOutput(bool on)
{
    m_output = on;
    emit outputChanged();
}

void GpioController::gpiTriggered()
{
    if (!m_session || !m_snapshotManager)
        return;
    // Read at each trigger, so a changed session setting applies at once: 0 does nothing, 12 loads
    // snapshot 12.
    const quint16 trigger = m_session->gpiSnapshotTrigger();
    switch (trigger) {
    case GpiNone:
        return;
    case GpiFirePrevious:
        m_snapshotManager->loadPreviousSnapshot();
        return;
    case GpiFireNext:
        m_snapshotManager->loadNextSnapshot();
        return;
    default:
        m_snapshotManager->loadSnapshot(trigger);
    }
}

void GpioController::snapshotChanged(int snapshotNumber)
{
    if (!m_session || !m_session->snapshotDataList())
        return;
    const auto *context = m_session->snapshotDataList()->find(snapshotNumber);
    // Locking keeps the data alive for the rest of the method; an unknown snapshot or expired data
    // leaves the output unchanged.
    const auto data = context ? context->data().lock() : nullptr;
    if (!data)
        return;
    const quint8 behaviour = data->gpoSnapshotBehaviour();
    if (behaviour == GpoNone)
        return;
    // Behaviour 1 switches on and any other non-zero value switches off. The signal is emitted
    // even when the state stays the same.
    m_output = behaviour == GpoOn;
    emit outputChanged();
}

} // namespace Orvenna::Core
