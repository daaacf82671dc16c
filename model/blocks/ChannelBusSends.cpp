/*
 * Keeps a channel's sends and bus memberships in lists that several threads may read at once. A
 * shared lock covers reads and an exclusive one covers changes. The owner is remembered, so sends
 * added before and after setOwner both receive it.
 */
#include "model/blocks/ChannelBusSends.h"

#include "model/blocks/IChannelBusSend.h"

namespace OrvennaCore {

ChannelBusSends::ChannelBusSends(QObject *parent) : QObject(parent) {}

void ChannelBusSends::addSend(IChannelBusSend *send)
{
    if (!send)
        return;
    std::unique_lock locker(m_lock);
    m_sends.append(send);
    // Called with the lock held, and the lock is not recursive, so setOwnerChannel must not call
    // back into this object.
    if (m_owner)
        send->setOwnerChannel(m_owner);
}

int ChannelBusSends::sendCount() const
{
    std::shared_lock locker(m_lock);
    return m_sends.size();
}

IChannelBusSend *ChannelBusSends::sendAt(quint16 index) const
{
    std::shared_lock locker(m_lock);
    return index < m_sends.size() ? m_sends.at(index) : nullptr;
}

void ChannelBusSends::setOwner(IBusChannelLink *owner)
{
    std::unique_lock locker(m_lock);
    m_owner = owner;
    for (auto send : qAsConst(m_sends))
        send->setOwnerChannel(owner);
}

QVector<IChannelBusSend *> ChannelBusSends::sends() const
{
    std::shared_lock locker(m_lock);
    // Returns a copy, so the caller can walk the list without the lock and does not see later
    // additions.
    return m_sends;
}

IChannelBusSend *ChannelBusSends::sendForBusChannel(quint16 channelNumber) const
{
    // Number 0 is what a bus without a channel answers, so it names no channel.
    if (channelNumber == 0)
        return nullptr;
    std::shared_lock locker(m_lock);
    for (auto send : m_sends) {
        if (send->busChannelNumber() == channelNumber)
            return send;
    }
    return nullptr;
}

void ChannelBusSends::forEachMembership(const std::function<void(IBusMember *)> &function) const
{
    if (!function)
        return;
    QVector<IBusMember *> memberships;
    {
        std::shared_lock locker(m_lock);
        memberships = m_memberships;
    }
    // Runs on a copy with the lock released, so the function may itself call addMembership; a
    // member added that way is not visited in this pass.
    for (auto member : qAsConst(memberships))
        function(member);
}

void ChannelBusSends::addMembership(IBusMember *member)
{
    if (!member)
        return;
    std::unique_lock locker(m_lock);
    m_memberships.append(member);
}

} // namespace OrvennaCore
