/*
 * Declares the rotary element, which joins three ids of the surface: the rotary itself, its ring
 * LED and its push button. A handle holds it for direct use, while a global target waits to take
 * over when that handle is released. It must be owned by a shared_ptr, since flashing passes
 * weak_from_this() to the task pool.
 */
#pragma once

#include "ITaskPool.h"
#include "elements/ComponentIdentity.h"
#include "elements/ElementHandles.h"
#include "elements/IComponents.h"

#include <mutex>

namespace Orvenna::Worksurface {

// An endless rotary with a coloured ring and a push button.
class Rotary : public IRotary, public std::enable_shared_from_this<Rotary>, public ITask
{
public:
    Rotary(ComponentIdentity identity, uint8_t rgbLedId, uint8_t pushButtonId,
           std::shared_ptr<ITaskPool> taskPool);
    ~Rotary() override;

    bool handleMessage(const SerialMessage &message) override;
    void resendState(bool afterCalibration) override;
    uint8_t id() const override { return m_identity.id; }
    uint8_t sectionIndex() const override { return m_identity.sectionIndex; }
    int type() const override { return m_identity.type; }
    bool touched() const override { return m_touched; }
    bool pressed() const override { return m_pressed; }
    QColor color() const override { return m_color; }
    void setColor(const QColor &color) override;
    bool flashEnabled() const override { return m_flashEnabled; }
    void setFlashEnabled(bool enabled) override;
    int64_t flashInterval() const override { return m_flashInterval; }
    void setFlashInterval(int64_t intervalMs) override;
    std::shared_ptr<RotaryHandle> handle() override;
    void releaseHandle(RotaryHandle *handle) override;
    int setGlobalTarget(IGlobalRotaryBindingTarget *target) override;
    IGlobalRotaryBindingTarget *globalTarget() const override { return m_globalTarget; }

    void run() override;

private:
    void queueColor(const QColor &color, int delayMs);
    void restartFlashing();

    const ComponentIdentity m_identity;
    const uint8_t m_rgbLedId;
    const uint8_t m_pushButtonId;
    std::shared_ptr<ITaskPool> m_taskPool;
    std::shared_ptr<RotaryHandle> m_handle;
    // Not owned: whoever set it must clear it with setGlobalTarget(nullptr) before the target is
    // destroyed.
    IGlobalRotaryBindingTarget *m_globalTarget = nullptr;
    bool m_touched = false;
    bool m_pressed = false;
    // True when the next tick is to show the colour, false when it is to show black.
    bool m_flashPhase = false;
    // The ring's full colour, left unchanged while flashing shows black.
    QColor m_color = Qt::black;
    int64_t m_flashInterval = 0;
    bool m_flashEnabled = false;
    std::weak_ptr<ITaskHandle> m_flashTask;
    // Keeps a tick apart from the exchange of the flash task; not recursive, so run() must not
    // call restartFlashing().
    std::mutex m_mutex;
};

} // namespace Orvenna::Worksurface
