/*
 * Drives a single lamp: the setters store the wanted state, and queue() hands the resulting
 * brightness to the sender. Flashing is a repeated pool task whose run() alternates between dark
 * and the stored brightness.
 */
#include "elements/Led.h"

namespace Orvenna::Worksurface {

void Led::queue(uint8_t brightness, int delayMs)
{
    m_identity.sender->sendLed(m_identity.id, brightness, 0, delayMs);
}

void Led::setOn(bool on)
{
    m_on = on;
    queue(on ? m_brightness : 0, 0);
    // A live task keeps its rhythm. A new one is needed when flashing was enabled while the lamp
    // was off, since restartFlashing() starts none then.
    if (on && m_flashEnabled && m_flashTask.expired())
        restartFlashing();
}

void Led::setBrightness(uint8_t brightness)
{
    if (brightness == m_brightness)
        return;
    m_brightness = brightness;
    if (m_on)
        setOn(true);
}

void Led::setFlashEnabled(bool enabled)
{
    if (enabled == m_flashEnabled)
        return;
    m_flashEnabled = enabled;
    restartFlashing();
}

void Led::setFlashInterval(int64_t intervalMs)
{
    if (intervalMs == m_flashInterval)
        return;
    m_flashInterval = intervalMs;
    restartFlashing();
}

void Led::restartFlashing()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (auto task = m_flashTask.lock())
        task->cancel();
    if (flashing()) {
        // The task runs at half the interval, so 1000 ms switches the lamp every 500 ms.
        m_flashTask = m_taskPool->runRepeatedly(m_flashInterval / 2, weak_from_this());
        queue(0, 0);
        m_flashPhase = true;
        return;
    }
    queue(m_on ? m_brightness : 0, 0);
}

void Led::run()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // handle() and releaseHandle() change the flags without touching the task, so the next tick
    // ends it here.
    if (!flashing()) {
        if (auto task = m_flashTask.lock())
            task->cancel();
        m_flashPhase = false;
        return;
    }
    const bool wasSet = m_flashPhase;
    m_flashPhase = !m_flashPhase;
    queue(wasSet ? 0 : m_brightness, flashDelayMs);
}

std::shared_ptr<LedHandle> Led::handle()
{
    m_flashEnabled = false;
    m_flashInterval = 0;
    return replaceHandle(m_handle, this);
}

void Led::releaseHandle(LedHandle *handle)
{
    if (handle == m_handle.get())
        m_handle.reset();
    m_on = false;
    queue(0, flashDelayMs);
}

void Led::resendState(bool afterCalibration)
{
    if (!afterCalibration)
        setOn(m_on);
}

} // namespace Orvenna::Worksurface
