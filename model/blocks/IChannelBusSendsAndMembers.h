#pragma once

#include "model/blocks/IChannelBusSends.h"

#include <functional>

namespace OrvennaCore {

class IBusChannelLink;
class IBusMember;

// The sends of a channel together with its memberships of the buses they feed.
class IChannelBusSendsAndMembers : public IChannelBusSends
{
public:
    virtual void addSend(IChannelBusSend *send) = 0;
    // Gives every send, present and later, this owner.
    virtual void setOwner(IBusChannelLink *owner) = 0;
    virtual void forEachMembership(const std::function<void(IBusMember *)> &function) const = 0;
    virtual void addMembership(IBusMember *member) = 0;
};

} // namespace OrvennaCore
