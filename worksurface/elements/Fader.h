/*
 * Declares the fader element that joins three callers: a binding through the IFader setters, the
 * device through handleMessage, and a task loop through run. The setters for lock and rest mode
 * only store their values, so nothing happens to them until run is called. Touch, hold, lock and
 * the time of the last move together decide whether a position is sent or kept pending.
 */
#pragma once

#include "ITaskPool.h"
#include "elements/ComponentIdentity.h"
#include "elements/ElementHandles.h"
#include "elements/IComponents.h"

#include <QObject>

#include <mutex>

namespace Orvenna::Worksurface {

// A motor fader: follows its binding, reports hand moves and touches, and rests when unbound.
class Fader : public QObject, public IFader, public ITask
{
    Q_OBJECT
public:
    static constexpr int stepMs = 50;

    explicit Fader(ComponentIdentity identity);
    ~Fader() override;

    bool handleMessage(const SerialMessage &message) override;
    void resendState(bool afterCalibration) override;
    uint8_t id() const override { return m_identity.id; }
    uint8_t sectionIndex() const override { return m_identity.sectionIndex; }
    int type() const override { return m_identity.type; }
    bool touched() const override { return m_touched; }
    void setPosition(uint16_t position) override;
    void setDetent(uint16_t position) override;
    void setBackstop(uint16_t position) override;
    void setMode(int mode) override;
    void setRestMode(int restMode) override { m_restMode = restMode; }
    void setLockEnabled(bool enabled) override { m_lockEnabled = enabled; }
    void setLockPosition(uint16_t position) override;
    std::shared_ptr<FaderHandle> handle() override;
    void releaseHandle(FaderHandle *handle) override;

    void run() override;

    uint16_t position() const { return m_position; }

private:
    void send(uint16_t position);
    void sendPending();

    const ComponentIdentity m_identity;
    // Shared so that the fader keeps the handle alive while bindings hold only a weak reference.
    std::shared_ptr<FaderHandle> m_handle;
    int64_t m_lastMoveTime;
    int64_t m_releaseTime;
    int m_restMode = ForceMinimum;
    uint16_t m_position = noPosition;
    // Holds just the latest request; a newer one replaces it, so intermediate positions are
    // skipped.
    uint16_t m_pendingPosition = noPosition;
    uint16_t m_backstop = noPosition;
    uint16_t m_detent = noPosition;
    // As this is the starting mode, a first setMode(Protected) sends nothing; resendState is what
    // tells the device.
    int m_mode = Protected;
    bool m_touched = false;
    bool m_lockEnabled = false;
    uint16_t m_lockPosition = 0;
    // While set, positions are parked and moves are not reported, though m_position still follows
    // the device.
    bool m_hold = false;
    // Taken for each write of m_position, in send and handleMessage.
    std::mutex m_mutex;
};

} // namespace Orvenna::Worksurface
