/*
 * Answers for a bus by asking the channel linked to it, with fixed answers while none is linked,
 * and passes member-wide changes to each member. The link is an atomic pointer and the member list
 * is guarded by a mutex.
 */
#include "model/channels/Bus.h"

#include "model/channels/IBusChannelLink.h"
#include "model/channels/IBusMember.h"

namespace OrvennaCore {

Bus::Bus(quint16 number, int kind, QObject *parent) : IBus(parent), m_number(number), m_kind(kind) {}

quint16 Bus::busNumber() const
{
    return m_number;
}

quint16 Bus::busChannelNumber() const
{
    // Loaded once into a local, so the null test and the call use the same pointer even if
    // setBusChannel runs in between.
    const auto channel = m_channel.load();
    return channel ? channel->linkedChannelNumber() : 0;
}

QString Bus::busName() const
{
    const auto channel = m_channel.load();
    return channel ? channel->linkedChannelName() : QString();
}

int Bus::busKind() const
{
    return m_kind;
}

BusMode Bus::busMode() const
{
    const auto channel = m_channel.load();
    return channel ? channel->linkedBusMode() : AuxBusMode;
}

void Bus::setBusMode(BusMode mode)
{
    // Without a linked channel the request is dropped, not kept for later.
    if (const auto channel = m_channel.load())
        channel->setLinkedBusMode(mode);
}

Orvenna::Core::ChannelMode Bus::busStereoMode() const
{
    const auto channel = m_channel.load();
    return channel ? channel->linkedStereoMode() : Orvenna::Core::Mono;
}

IBusMembers *Bus::busMembers()
{
    return this;
}

void Bus::resetMembers()
{
    // members() returns a copy and has released the mutex by now, so a member may call back into
    // the bus without a deadlock.
    for (auto member : members())
        member->resetSend();
}

void Bus::setMembersPosition(ChannelBusSendPosition position)
{
    for (auto member : members())
        member->setPosition(position);
}

void Bus::setBusSoloed(bool soloed)
{
    if (const auto channel = m_channel.load())
        channel->setLinkedSoloed(soloed);
}

void Bus::setBusChannel(IBusChannelLink *channel)
{
    m_channel.store(channel);
}

IBusChannelLink *Bus::busChannel() const
{
    return m_channel.load();
}

QVector<IBusMember *> Bus::members() const
{
    std::lock_guard<std::mutex> lock(m_membersMutex);
    QVector<IBusMember *> present;
    present.reserve(m_members.size());
    for (const auto &member : m_members) {
        // The entry of a destroyed member stays in m_members as a null pointer and is passed over
        // here.
        if (member)
            present.append(member.data());
    }
    return present;
}

void Bus::addMember(IBusMember *member)
{
    if (!member)
        return;
    std::lock_guard<std::mutex> lock(m_membersMutex);
    for (const auto &present : m_members) {
        // A repeated add is ignored, so a member is reset or moved once per call.
        if (present == member)
            return;
    }
    m_members.append(member);
}

} // namespace OrvennaCore
