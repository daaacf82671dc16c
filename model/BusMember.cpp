/*
 * Forwards a bus's reads and writes to one channel send and stands in with fixed answers when
 * there is none. The member's name is not stored as text: a supplied function produces it each
 * time it is asked for.
 */
#include "BusMember.h"

#include "IChannelBusSend.h"

namespace OrvennaCore {

BusMember::BusMember(IChannelBusSend *send, QObject *parent) : IBusMember(parent), m_send(send) {}

void BusMember::resetSend()
{
    if (m_send)
        m_send->setDefaults();
}

bool BusMember::enabled() const
{
    return m_send && m_send->enabled();
}

void BusMember::setEnabled(bool enabled)
{
    if (m_send)
        m_send->setEnabled(enabled);
}

float BusMember::gain() const
{
    // Without a send the member reads as the lowest bus gain, and setGain is ignored.
    return m_send ? m_send->gain() : BusGainLimits::minimum;
}

void BusMember::setGain(float gain)
{
    if (m_send)
        m_send->setGain(gain);
}

bool BusMember::sendsToGroupOrMaster() const
{
    return m_send && m_send->isBusInGroupOrMasterMode();
}

ChannelBusSendPosition BusMember::position() const
{
    return m_send ? m_send->position() : PostFade;
}

void BusMember::setPosition(ChannelBusSendPosition position)
{
    if (m_send)
        m_send->setPosition(position);
}

QString BusMember::memberName() const
{
    std::function<QString()> name;
    {
        // The function is copied under the lock and called after it, so it may itself use this
        // member's name methods without blocking on the mutex.
        std::lock_guard<std::mutex> lock(m_nameMutex);
        name = m_name;
    }
    return name ? name() : QString();
}

void BusMember::setMemberName(std::function<QString()> name)
{
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        m_name = std::move(name);
    }
    // Emitted after the lock is released, as memberName takes it again.
    emit memberNameChanged(memberName());
}

} // namespace OrvennaCore
