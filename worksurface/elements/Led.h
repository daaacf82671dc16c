/*
 * Declares the lamp element, which combines three independent settings, on, brightness and
 * flashing, into what is sent. It hands itself to the task pool as a weak pointer, so it must be
 * owned by a shared_ptr before flashing can start.
 */
#pragma once

#include "ITaskPool.h"
#include "elements/ComponentIdentity.h"
#include "elements/ElementHandles.h"
#include "elements/IComponents.h"

#include <mutex>

namespace Orvenna::Worksurface {

class Led : public ILed, public std::enable_shared_from_this<Led>, public ITask
{
public:
    static constexpr int flashDelayMs = 100;

    Led(ComponentIdentity identity, std::shared_ptr<ITaskPool> taskPool)
        : m_identity(std::move(identity)), m_taskPool(std::move(taskPool))
    {}
    ~Led() override { forgetHandle(m_handle); }

    bool handleMessage(const SerialMessage &) override { return false; }
    void resendState(bool afterCalibration) override;
    uint8_t id() const override { return m_identity.id; }
    uint8_t sectionIndex() const override { return m_identity.sectionIndex; }
    int type() const override { return m_identity.type; }
    void setOn(bool on) override;
    void setBrightness(uint8_t brightness) override;
    bool flashEnabled() const override { return m_flashEnabled; }
    void setFlashEnabled(bool enabled) override;
    int64_t flashInterval() const override { return m_flashInterval; }
    void setFlashInterval(int64_t intervalMs) override;
    std::shared_ptr<LedHandle> handle() override;
    void releaseHandle(LedHandle *handle) override;

    void run() override;

    uint8_t brightness() const { return m_brightness; }

private:
    void queue(uint8_t brightness, int delayMs);
    void restartFlashing();
    // Enabling alone isn't enough: the lamp must also be on and have a positive interval.
    bool flashing() const { return m_flashEnabled && m_flashInterval > 0 && m_on; }

    const ComponentIdentity m_identity;
    std::shared_ptr<ITaskPool> m_taskPool;
    std::shared_ptr<LedHandle> m_handle;
    bool m_on = false;
    // Kept while the lamp is off, so setOn(true) returns to the last brightness.
    uint8_t m_brightness = 255;
    int64_t m_flashInterval = 0;
    bool m_flashEnabled = false;
    bool m_flashPhase = false;
    // Weak, so an expired pointer tells setOn() that no task is left.
    std::weak_ptr<ITaskHandle> m_flashTask;
    // Not recursive: run() and restartFlashing() both lock it and must not call each other.
    std::mutex m_mutex;
};

} // namespace Orvenna::Worksurface
