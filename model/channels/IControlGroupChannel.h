#pragma once

#include "model/channels/IChannel.h"
#include "model/copy/ICopyableControlGroupChannel.h"

#include <QByteArray>

#include <vector>

namespace Orvenna::Core {
class IControlGroupChannelMemberResolver;
}

namespace OrvennaCore {

// One member as the user interface lists it.
struct ControlGroupMemberRecord
{
    ChannelType type;
    ushort number;
    bool inSpillSelection;
};

// A control group: its fader, mute and solo act on its members.
class IControlGroupChannel : public IChannel, public Orvenna::Core::ICopyableControlGroupChannel
{
    Q_OBJECT
public:
    using ControlModeProperty =
        Orvenna::Common::Property<ControlGroupControlMode, Orvenna::Common::OnlyCustomSetGet, 0>;

    IControlGroupChannel(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr)
        : IChannel(consoleState, dataScope, parent),
          controlModeProperty(this, &IControlGroupChannel::applyControlMode,
                              &IControlGroupChannel::controlMode)
    {
        controlModeProperty.addObserver(Orvenna::Common::makeMemberObserver<ControlGroupControlMode>(
            this, &IControlGroupChannel::controlModeChanged));
    }

    // Called by a member's joinControlGroup / leaveControlGroup.
    virtual void addMember(Orvenna::Core::IControlGroupMember *member) = 0;
    virtual void removeMember(Orvenna::Core::IControlGroupMember *member) = 0;
    // Called by a member's destructor: only its address may be used.
    virtual void memberDestroyed(Orvenna::Core::IControlGroupMember *member) = 0;
    virtual void addToSpillSelection(Orvenna::Core::IControlGroupMember *member) = 0;
    virtual void removeFromSpillSelection(Orvenna::Core::IControlGroupMember *member) = 0;
    virtual void setControlMode(ControlGroupControlMode mode) = 0;
    virtual void moveMember(int fromIndex, int toIndex) = 0;
    virtual std::vector<ControlGroupMemberRecord> memberList() const = 0;
    // The stored member list: 4 bytes a member (number LE16, type, in-spill flag).
    virtual QByteArray serializeMembers() const = 0;
    // Replaces the pending stored members; resolveMembers turns them into members.
    virtual void loadMembers(const QByteArray &bytes) = 0;
    virtual void resolveMembers(const Orvenna::Core::IControlGroupChannelMemberResolver *resolver) = 0;

    // Owner entry of the control mode property; true when the stored mode changed.
    virtual bool applyControlMode(ControlGroupControlMode mode) = 0;

    ControlModeProperty controlModeProperty;

signals:
    void controlGroupMemberAdded(OrvennaCore::ChannelType type, ushort channel_number);
    void controlGroupMemberRemoved(OrvennaCore::ChannelType type, ushort channel_number);
    void controlGroupMembersChanged();
    void spillSelectionAdded(Orvenna::Core::IControlGroupMember *member);
    // By value: a member being destroyed is never handed on.
    void spillSelectionRemoved(OrvennaCore::ChannelType type, ushort channel_number);
    void memberMoved(int fromIndex, int toIndex);
    void spillMemberMoved(int fromIndex, int toIndex);
    void controlModeChanged(OrvennaCore::ControlGroupControlMode mode);
    void controlGroupMemberDataChanged();
};

} // namespace OrvennaCore
