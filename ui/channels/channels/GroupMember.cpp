/*
 * Wraps a core bus member for QML. The getters read the core member at the moment of the call, so
 * a wrapper holds no copy that could go stale. The constructor connects nothing: change notices
 * reach QML only for wrappers made by the factory, which relays the core signals.
 */
#include "ui/channels/channels/GroupMember.h"

#include "ui/channels/CoreChanges.h"

#include "model/channels/IBusMember.h"

namespace UserInterface {

namespace {
constexpr float SilentSendGain = -150.0f;
}

GroupMember::GroupMember(OrvennaCore::IBusMember *coreMember, QObject *parent)
    : QObject(parent), m_coreMember(coreMember)
{}

QString GroupMember::name() const
{
    return m_coreMember->memberName();
}

bool GroupMember::enabled() const
{
    // A member that sends to a group or the master counts by its own switch alone. Any other must
    // also have a gain strictly above the floor: switched on at -150 it is disabled, at -149.9 it
    // is enabled.
    if (m_coreMember->sendsToGroupOrMaster())
        return m_coreMember->enabled();
    return m_coreMember->enabled() && m_coreMember->gain() > SilentSendGain;
}

float GroupMember::gain() const
{
    return m_coreMember->gain();
}

OrvennaTypes::SendPosition GroupMember::position() const
{
    return OrvennaTypes::SendPosition(m_coreMember->position());
}

GroupMember *GroupMemberFactory::create(OrvennaCore::IBusMember *coreMember, QObject *parent)
{
    auto *member = new GroupMember(coreMember, parent);
    auto *changes = coreChanges(member);
    changes->relayAcross(coreMember, &OrvennaCore::IBusMember::enabledChanged, member,
                         &GroupMember::enabledChanged);
    // The gain decides whether an aux member counts as enabled.
    changes->relayAcross(coreMember, &OrvennaCore::IBusMember::gainChanged, member,
                         &GroupMember::gainChanged);
    changes->relayAcross(coreMember, &OrvennaCore::IBusMember::gainChanged, member,
                         &GroupMember::enabledChanged);
    changes->relayAcross(coreMember, &OrvennaCore::IBusMember::memberNameChanged, member,
                         &GroupMember::nameChanged);
    changes->relayAcross(coreMember, &OrvennaCore::IBusMember::memberPositionChanged, member,
                         &GroupMember::positionChanged);
    return member;
}

} // namespace UserInterface
