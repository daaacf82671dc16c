#pragma once

#include "IChannel.h"

namespace OrvennaCore {

// A control group: its fader, mute and solo act on its members.
class IControlGroupChannel : public IChannel
{
    Q_OBJECT
public:
    using IChannel::IChannel;

    // Called by a member's joinControlGroup / leaveControlGroup.
    virtual void addMember(Orvenna::Core::IControlGroupMember *member) = 0;
    virtual void removeMember(Orvenna::Core::IControlGroupMember *member) = 0;
};

} // namespace OrvennaCore
