/*
 * Decides when a motor fader may be driven and when it must yield to a hand. A requested position
 * goes out at once if the fader is untouched, unlocked, not on hold and has not moved for a while;
 * otherwise it waits in one pending slot. Messages from the device update position and touch, and
 * the end of a touch sends what is pending. The repeated run step enforces the lock, brings an
 * unbound fader to rest and ends the hold. At most one handle is current, and releasing it resets
 * detent, backstop and lock.
 */
#include "elements/Fader.h"

#include "Clock.h"

#include <algorithm>

namespace Orvenna::Worksurface {

namespace {

constexpr int64_t nanosecondsPerMillisecond = 1000000;
constexpr int64_t handMoveQuietMs = 150;
constexpr int64_t restDelayMs = 100;
constexpr int64_t holdAfterReleaseMs = 300;

// Whole milliseconds, rounded down, so a test for more than 150 first passes at 151.
int64_t msSince(int64_t time)
{
    return (Clock::nowNanoseconds() - time) / nanosecondsPerMillisecond;
}

} // namespace

Fader::Fader(ComponentIdentity identity)
    : m_identity(std::move(identity)),
      // A second back, so that a position given right after a rebuild goes out at once.
      m_lastMoveTime(Clock::nowNanoseconds() - 1000 * nanosecondsPerMillisecond),
      m_releaseTime(Clock::nowNanoseconds())
{}

Fader::~Fader()
{
    forgetHandle(m_handle);
}

// Records the target as the current position without waiting for the motor to report, so that run
// and sendPending do not send the same target again.
void Fader::send(uint16_t position)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_position = position;
    m_identity.sender->sendFaderPosition(m_identity.id, position);
}

void Fader::sendPending()
{
    // A value above maximumPosition means nothing is pending. Under a lock the pending value is
    // kept rather than dropped.
    if (m_pendingPosition > maximumPosition || m_lockEnabled)
        return;
    const uint16_t pending = m_pendingPosition;
    m_pendingPosition = noPosition;
    if (pending != m_position)
        send(pending);
}

void Fader::setPosition(uint16_t position)
{
    position = std::min(position, maximumPosition);
    // The 150 ms window keeps the motor from working against a hand whose movement is still being
    // reported.
    if (!m_touched && !m_hold && !m_lockEnabled && msSince(m_lastMoveTime) > handMoveQuietMs) {
        send(position);
        m_pendingPosition = noPosition;
        return;
    }
    m_pendingPosition = position;
}

bool Fader::handleMessage(const SerialMessage &message)
{
    if (message.deviceId() != m_identity.id)
        return false;
    switch (message.type()) {
    case SerialMessage::FaderPosition: {
        {
            // The lock ends before the signal is emitted: a slot that runs directly may lead back
            // to send, which takes this same non-recursive mutex.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_position = message.uint16At(0, m_position);
            m_lastMoveTime = Clock::nowNanoseconds();
        }
        // A reported move overrides an older request. During hold or lock the position is still
        // recorded, but the move is not passed on and the pending request survives.
        if (!m_hold && !m_lockEnabled) {
            m_pendingPosition = noPosition;
            if (m_handle)
                emit m_handle->faderMoved(m_position);
        }
        return true;
    }
    case SerialMessage::FaderTouch:
        m_touched = message.boolAt(0, m_touched);
        // Clearing the hold comes with the end of the touch, when a position parked during it can
        // go out. If 300 was requested while a finger rested on the fader and no move was
        // reported, 300 is sent now.
        if (!m_touched) {
            m_hold = false;
            sendPending();
        }
        if (m_handle)
            emit m_handle->faderTouched(m_touched);
        return true;
    default:
        return false;
    }
}

void Fader::run()
{
    // Locked at 200 and pushed to 210, the fader is sent back to 200 once it is let go. As send
    // records 200, the next step stays quiet until the device reports another position.
    if (m_handle && m_lockEnabled && !m_touched && m_lockPosition != m_position)
        send(m_lockPosition);
    // The 100 ms delay lets a new binding take over before the fader drops to 0. An unknown
    // position also differs from 0, so a new fader that nobody binds comes to rest too.
    if (!m_handle && m_restMode == ForceMinimum && m_position != 0 && !m_touched &&
        msSince(m_releaseTime) > restDelayMs) {
        if (m_hold || m_lockEnabled) {
            m_pendingPosition = 0;
        } else if (msSince(m_lastMoveTime) > handMoveQuietMs) {
            send(0);
            m_pendingPosition = noPosition;
        } else {
            m_pendingPosition = 0;
        }
    }
    // A Free fader stays on hold until 300 ms after the last release, which keeps its moves
    // unreported. Positions set in that time are parked, and each step sends only the latest.
    if (m_mode == Free && m_hold && !m_touched) {
        if (msSince(m_releaseTime) > holdAfterReleaseMs)
            m_hold = false;
        sendPending();
    }
}

void Fader::setDetent(uint16_t position)
{
    // Out-of-range values are ignored here, not clamped as in setPosition. The field starts as
    // noPosition, so even a first 0 is sent.
    if (position == m_detent || position > maximumPosition)
        return;
    m_detent = position;
    m_identity.sender->sendFaderDetent(m_identity.id, position);
}

void Fader::setBackstop(uint16_t position)
{
    if (position == m_backstop || position > maximumPosition)
        return;
    m_backstop = position;
    m_identity.sender->sendFaderBackstop(m_identity.id, position);
}

void Fader::setMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    // The last known position goes out ahead of the new mode; one that is still unknown is
    // skipped.
    if (mode == Protected && m_position <= maximumPosition)
        send(m_position);
    m_identity.sender->sendFaderMode(m_identity.id, uint8_t(mode));
}

void Fader::setLockPosition(uint16_t position)
{
    m_lockPosition = std::min(position, maximumPosition);
}

std::shared_ptr<FaderHandle> Fader::handle()
{
    if (m_handle) {
        auto previous = std::move(m_handle);
        previous->detach();
    }
    // Set only after the previous handle is dealt with, because releaseHandle clears the hold.
    m_hold = m_touched || m_mode == Free;
    m_handle = ElementHandle::make(new FaderHandle(this, this));
    return m_handle;
}

void Fader::releaseHandle(FaderHandle *handle)
{
    // A handle that was already replaced must not take the current one with it.
    if (handle == m_handle.get())
        m_handle.reset();
    m_hold = false;
    m_lockEnabled = false;
    m_lockPosition = 0;
    m_releaseTime = Clock::nowNanoseconds();
    m_pendingPosition = noPosition;
    // Ages the last move so that the quiet window no longer delays the next binding: a move 20 ms
    // ago now counts as 170 ms old.
    m_lastMoveTime -= handMoveQuietMs * nanosecondsPerMillisecond;
    if (m_detent != 0) {
        m_detent = 0;
        m_identity.sender->sendFaderDetent(m_identity.id, 0);
    }
    if (m_backstop != 0) {
        m_backstop = 0;
        m_identity.sender->sendFaderBackstop(m_identity.id, 0);
    }
}

// Fields that are none stay off the link, whose positions are 0..511; the mode always goes.
void Fader::resendState(bool)
{
    if (m_position <= maximumPosition)
        m_identity.sender->sendFaderPosition(m_identity.id, m_position);
    m_identity.sender->sendFaderMode(m_identity.id, uint8_t(m_mode));
    if (m_detent <= maximumPosition)
        m_identity.sender->sendFaderDetent(m_identity.id, m_detent);
    if (m_backstop <= maximumPosition)
        m_identity.sender->sendFaderBackstop(m_identity.id, m_backstop);
}

} // namespace Orvenna::Worksurface
