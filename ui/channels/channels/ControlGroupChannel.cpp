/*
 * Mirrors a core control group into two list models, one for the members and one for the spill
 * selection. Changes run in a circle: a QML call only asks the core, the core reports what
 * happened, and the core slots here then update the models. The models therefore never run ahead
 * of the core, and a request that it turns down leaves no trace. The partial mute state is not
 * stored but worked out from the group's mute and those of the members, so the members' mute
 * signals are watched for as long as they belong to the group.
 */
#include "ui/channels/channels/ControlGroupChannel.h"

#include "ui/channels/CoreChanges.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/IUiChannelResolver.h"

#include "model/channels/IControlGroupChannel.h"
#include "ui/UiLog.h"

namespace UserInterface {

// The base class is built before the members, so this object can already be the parent of both
// models. The constructor does not read the member list; the models get their rows from the core
// signals relayed below.
ControlGroupChannel::ControlGroupChannel(OrvennaCore::IControlGroupChannel *coreChannel,
                                         std::shared_ptr<IUiChannelResolver> resolver,
                                         const ChannelBlocks &blocks, QObject *parent)
    : Channel(coreChannel, blocks, parent), m_coreGroup(coreChannel), m_resolver(std::move(resolver)),
      m_channelModel(new ChannelModel(this)), m_spillSelection(new ChannelModel(this))
{
    using Core = OrvennaCore::IControlGroupChannel;
    // Core signals are connected through this helper, whereas signals between UI objects use a
    // plain connect.
    auto *changes = coreChanges(this);
    connect(m_channelModel, &ChannelModel::lengthChanged, this, &ControlGroupChannel::channelCountChanged);
    changes->relayAcross(coreChannel, &Core::controlGroupMemberAdded, this,
                         &ControlGroupChannel::coreControlGroupMemberAdded);
    changes->relayAcross(coreChannel, &Core::controlGroupMemberRemoved, this,
                         &ControlGroupChannel::coreControlGroupMemberRemoved);
    changes->relayAcross(coreChannel, &Core::controlGroupMembersChanged, this,
                         &ControlGroupChannel::coreControlGroupMembersChanged);
    changes->relayAcross(coreChannel, &Core::memberMoved, this, &ControlGroupChannel::coreMemberMoved);
    changes->relayAcross(coreChannel, &Core::spillSelectionAdded, this,
                         &ControlGroupChannel::coreSpillSelectionAdded);
    changes->relayAcross(coreChannel, &Core::spillSelectionRemoved, this,
                         &ControlGroupChannel::coreSpillSelectionRemoved);
    changes->relayAcross(coreChannel, &Core::spillMemberMoved, this,
                         &ControlGroupChannel::coreSpillMemberMoved);
    changes->relayAcross(coreChannel, &Core::controlModeChanged, this,
                         &ControlGroupChannel::controlModeChanged);
    // The partial mute depends on the group's own mute as well, so a change there has to announce
    // it too.
    connect(this, &Channel::muteEnabledChanged, this, &ControlGroupChannel::muteChanged);
}

int ControlGroupChannel::channelCount() const
{
    return m_channelModel->length();
}

ControlGroupControlMode::ControlMode ControlGroupChannel::controlMode() const
{
    return ControlGroupControlMode::ControlMode(m_coreGroup->controlMode());
}

// Values outside the enum are dropped without a write; 0 and 1 pass, 2 does not. The number is
// cast straight to the core's enum, so both enums must keep the same numbering. QML hears of the
// change when the core reports it.
void ControlGroupChannel::setControlMode(ControlGroupControlMode::ControlMode mode)
{
    if (mode != ControlGroupControlMode::ControlGroup && mode != ControlGroupControlMode::MuteGroup)
        return;
    m_coreGroup->setControlMode(OrvennaCore::ControlGroupControlMode(mode));
}

// True when the group is muted but at least one member is not. With the group muted and members at
// on, on, off it gives true; with all on, or with no members, it gives false. An unmuted group
// gives false without looking at them.
bool ControlGroupChannel::cgPartialMuteEnabled() const
{
    if (!muteEnabled())
        return false;
    const QList<Channel *> &members = m_channelModel->channels();
    return std::any_of(members.begin(), members.end(),
                       [](Channel *member) { return !member->muteEnabled(); });
}

// An element of a QML list may hold the pointer as a Channel or as a bare QObject, so both forms
// are tried. Anything else ends as null, which the callers log and skip.
Channel *ControlGroupChannel::channelOf(const QVariant &element)
{
    if (auto *channel = element.value<Channel *>())
        return channel;
    return qobject_cast<Channel *>(element.value<QObject *>());
}

void ControlGroupChannel::addChannel(Channel *channel)
{
    if (!channel) {
        qCWarning(uiLog, "%s: NULL Channel. Can't add it to the control group", Q_FUNC_INFO);
        return;
    }
    // The channel joins through its own core object. The model gains its row only when the core
    // reports the new member.
    channel->coreChannel()->joinControlGroup(m_coreGroup);
}

void ControlGroupChannel::addChannels(const QVariantList &channels)
{
    // One bad element does not stop the rest: it is logged, and the loop goes on.
    for (const QVariant &element : channels)
        addChannel(channelOf(element));
}

void ControlGroupChannel::removeChannel(Channel *channel)
{
    if (!channel) {
        qCWarning(uiLog, "%s: NULL Channel. Can't remove it from the control group", Q_FUNC_INFO);
        return;
    }
    channel->coreChannel()->leaveControlGroup(m_coreGroup);
}

void ControlGroupChannel::removeChannels(const QVariantList &channels)
{
    for (const QVariant &element : channels)
        removeChannel(channelOf(element));
}

// The indices go to the core unchecked, and the rows move in coreMemberMoved.
void ControlGroupChannel::moveChannel(int fromIndex, int toIndex)
{
    m_coreGroup->moveMember(fromIndex, toIndex);
}

bool ControlGroupChannel::isSpillMember(Channel *channel) const
{
    return m_spillSelection->containsChannel(channel);
}

// A null channel is ignored silently here, unlike in addChannel, which logs it.
void ControlGroupChannel::addSpillSelection(Channel *channel)
{
    if (channel)
        m_coreGroup->addToSpillSelection(channel->coreChannel());
}

void ControlGroupChannel::removeSpillSelection(Channel *channel)
{
    if (channel)
        m_coreGroup->removeFromSpillSelection(channel->coreChannel());
}

// A member may be reported more than once, and the unique connection keeps that to one signal per
// mute change. It works only with a member function as the target, so a lambda cannot take the
// slot's place.
void ControlGroupChannel::watchMember(Channel *member)
{
    connect(member, &Channel::muteEnabledChanged, this, &ControlGroupChannel::memberChannelMuteEnabledChanged,
            Qt::UniqueConnection);
}

void ControlGroupChannel::coreControlGroupMemberAdded(OrvennaCore::ChannelType type, ushort channel_number)
{
    Channel *member = m_resolver->channelFor(type, channel_number);
    if (!member)
        return;
    // The row goes in before the signal, so a handler that reads the partial mute already counts
    // the new member.
    m_channelModel->appendRow(member);
    watchMember(member);
    emit cgPartialMuteEnabledChanged();
}

void ControlGroupChannel::coreControlGroupMemberRemoved(OrvennaCore::ChannelType type, ushort channel_number)
{
    Channel *member = m_resolver->channelFor(type, channel_number);
    if (!member)
        return;
    if (m_channelModel->containsChannel(member))
        m_channelModel->removeChannel(member);
    // Without this a channel that has left the group would still trigger its partial mute signal.
    disconnect(member, &Channel::muteEnabledChanged, this,
               &ControlGroupChannel::memberChannelMuteEnabledChanged);
    emit cgPartialMuteEnabledChanged();
}

// Rebuilds both models from the core's list. The old connections are cut first, while the model
// still names the old members. Going from A, B to B, C cuts A and B, then connects B and C, so A
// no longer reports here.
void ControlGroupChannel::coreControlGroupMembersChanged()
{
    for (Channel *member : m_channelModel->channels())
        disconnect(member, &Channel::muteEnabledChanged, this,
                   &ControlGroupChannel::memberChannelMuteEnabledChanged);
    QList<Channel *> members;
    QList<Channel *> spill;
    for (const OrvennaCore::ControlGroupMemberRecord &record : m_coreGroup->memberList()) {
        Channel *member = m_resolver->channelFor(record.type, record.number);
        // A record whose wrapper the resolver does not know is left out of both models.
        if (!member)
            continue;
        members.append(member);
        watchMember(member);
        // The spill selection is picked from the same pass, so it follows the order of the member
        // list.
        if (record.inSpillSelection)
            spill.append(member);
    }
    m_channelModel->setChannels(members);
    m_spillSelection->setChannels(spill);
}

// The indices are the core's own, so the model must hold its rows in the same order as the core.
void ControlGroupChannel::coreMemberMoved(int fromIndex, int toIndex)
{
    m_channelModel->moveChannel(fromIndex, toIndex);
}

Channel *ControlGroupChannel::resolve(const Orvenna::Core::IControlGroupMember *member) const
{
    return member ? m_resolver->channelFor(member->memberChannelType(), member->channelNumber()) : nullptr;
}

void ControlGroupChannel::coreSpillSelectionAdded(Orvenna::Core::IControlGroupMember *member)
{
    Channel *channel = resolve(member);
    // The selection may already be in the model from a full rebuild, and the test prevents a
    // second row.
    if (channel && !m_spillSelection->containsChannel(channel))
        m_spillSelection->appendRow(channel);
}

void ControlGroupChannel::coreSpillSelectionRemoved(OrvennaCore::ChannelType type, ushort channel_number)
{
    Channel *channel = m_resolver->channelFor(type, channel_number);
    if (channel && m_spillSelection->containsChannel(channel))
        m_spillSelection->removeChannel(channel);
}

void ControlGroupChannel::coreSpillMemberMoved(int fromIndex, int toIndex)
{
    m_spillSelection->moveChannel(fromIndex, toIndex);
}

// Passed on without comparing old and new state, so the signal can fire while the value stays the
// same, for example when a member is muted in an unmuted group.
void ControlGroupChannel::memberChannelMuteEnabledChanged()
{
    emit cgPartialMuteEnabledChanged();
}

void ControlGroupChannel::muteChanged()
{
    emit cgPartialMuteEnabledChanged();
}

} // namespace UserInterface
