/*
 * Connects a rotary's turns, touches and pushes to the handle that currently holds it, and drives
 * the colour of its ring. Touch and push states are stored even without a handle, so touched() and
 * pressed() stay current. Flashing is a repeated pool task that switches the ring between its
 * colour and black. When the holder gives the rotary back, a global target, if set, gets to bind
 * it again.
 */
#include "elements/Rotary.h"

#include "SurfaceLog.h"

#include <QDebug>

namespace Orvenna::Worksurface {

namespace {

constexpr int releaseDelayMs = 100;

} // namespace

Rotary::Rotary(ComponentIdentity identity, uint8_t rgbLedId, uint8_t pushButtonId,
               std::shared_ptr<ITaskPool> taskPool)
    : m_identity(std::move(identity)), m_rgbLedId(rgbLedId), m_pushButtonId(pushButtonId),
      m_taskPool(std::move(taskPool))
{}

Rotary::~Rotary()
{
    forgetHandle(m_handle);
}

void Rotary::queueColor(const QColor &color, int delayMs)
{
    m_identity.sender->sendRgbLed(m_rgbLedId, packedRgb(color), 0, delayMs);
}

bool Rotary::handleMessage(const SerialMessage &message)
{
    if (message.deviceId() == m_identity.id) {
        if (message.type() == SerialMessage::RotaryTurn) {
            // The byte is a signed step, so 0xFF means one step back, -1. Without a handle the
            // turn is consumed and lost.
            if (m_handle)
                emit m_handle->rotaryRotated(qint8(message.byteAt(0, 0)));
            return true;
        }
        if (message.type() == SerialMessage::RotaryTouch) {
            m_touched = message.boolAt(0, m_touched);
            if (m_handle)
                emit m_handle->rotaryTouched(m_touched);
            return true;
        }
    }
    // The push button has its own id, so it is tested outside the block for the rotary's id.
    if (message.deviceId() == m_pushButtonId && message.type() == SerialMessage::Button) {
        m_pressed = message.boolAt(0, m_pressed);
        if (m_handle)
            emit m_handle->rotaryPressed(m_pressed);
        return true;
    }
    return false;
}

void Rotary::setColor(const QColor &color)
{
    m_color = color;
    queueColor(color, 0);
}

void Rotary::setFlashEnabled(bool enabled)
{
    if (enabled == m_flashEnabled)
        return;
    m_flashEnabled = enabled;
    restartFlashing();
}

void Rotary::setFlashInterval(int64_t intervalMs)
{
    if (intervalMs == m_flashInterval)
        return;
    m_flashInterval = intervalMs;
    restartFlashing();
}

void Rotary::restartFlashing()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (auto task = m_flashTask.lock())
        task->cancel();
    if (m_flashEnabled && m_flashInterval > 0) {
        // Half the interval per tick: 600 ms gives a switch every 300 ms. The ring goes dark at
        // once, and the set phase makes the first tick show the colour.
        m_flashTask = m_taskPool->runRepeatedly(m_flashInterval / 2, weak_from_this());
        queueColor(Qt::black, 0);
        m_flashPhase = true;
        return;
    }
    queueColor(m_color, 0);
}

void Rotary::run()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // handle() clears the flash settings but leaves the task running, so the task is cancelled
    // here on its next tick.
    if (!m_flashEnabled || m_flashInterval < 1) {
        if (auto task = m_flashTask.lock())
            task->cancel();
        m_flashPhase = false;
        return;
    }
    // A black ring has nothing to flash. The task stays alive, so a colour set later starts
    // flashing without a restart.
    if (packedRgb(m_color) == 0)
        return;
    queueColor(m_flashPhase ? m_color : QColor(Qt::black), 0);
    m_flashPhase = !m_flashPhase;
}

std::shared_ptr<RotaryHandle> Rotary::handle()
{
    m_flashEnabled = false;
    m_flashInterval = 0;
    return replaceHandle(m_handle, this);
}

void Rotary::releaseHandle(RotaryHandle *handle)
{
    m_color = Qt::black;
    queueColor(m_color, releaseDelayMs);
    // Just the current handle frees the rotary; a late release of an older one must not take it
    // from its new holder or call bind().
    if (handle != m_handle.get())
        return;
    m_handle.reset();
    // Runs after the reset, so the global target finds no handle in place.
    if (m_globalTarget)
        m_globalTarget->bind();
}

int Rotary::setGlobalTarget(IGlobalRotaryBindingTarget *target)
{
    // A second target is refused until the first is cleared with null; null and the current target
    // are accepted.
    if (target && m_globalTarget && m_globalTarget != target) {
        qCWarning(surfaceLog)
            << "Rotary global target can be bound only into one binding at the time. Rotary id:"
            << int(m_identity.id);
        return 0;
    }
    m_globalTarget = target;
    return m_handle ? 2 : 1;
}

void Rotary::resendState(bool afterCalibration)
{
    if (!afterCalibration && m_flashInterval > 0)
        queueColor(m_color, 0);
}

} // namespace Orvenna::Worksurface
