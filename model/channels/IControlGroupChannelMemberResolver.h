#pragma once

#include "model/ModelTypes.h"

namespace Orvenna::Core {

class IControlGroupMember;

// Finds the channel a stored control-group member names (the session answers it).
class IControlGroupChannelMemberResolver
{
public:
    virtual ~IControlGroupChannelMemberResolver() = default;
    // Null when no such channel can be a member.
    virtual IControlGroupMember *resolveMember(OrvennaCore::ChannelType type, ushort number) const = 0;
};

} // namespace Orvenna::Core
