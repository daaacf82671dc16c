/*
 * Forwards a bus member's calls to the channel send, each behind a null check, so a member without
 * a send reads as quiet defaults and ignores writes.
 */
#include "model/channels/BusMember.h"

namespace OrvennaCore {

BusMember::BusMember(IChannelBusSend *send, QObject *parent) : BusMemberBase(send, parent) {}

void BusMember::resetSend()
{
    if (m_send)
        m_send->setDefaults();
}

float BusMember::gain() const
{
    // Without a send the gain reads as the lowest bus gain.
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

} // namespace OrvennaCore
