/*
 * Gives a control group its members' identity, as type and number, and the calls by which a member
 * enters or leaves it.
 */
#pragma once

#include "model/ModelTypes.h"

namespace OrvennaCore {
class IControlGroupChannel;
}

namespace Orvenna::Core {

// The face through which control groups keep their members.
class IControlGroupMember
{
public:
    virtual ~IControlGroupMember() = default;
    virtual ushort channelNumber() const = 0;
    virtual OrvennaCore::ChannelType memberChannelType() const = 0;
    virtual void joinControlGroup(OrvennaCore::IControlGroupChannel *group) = 0;
    virtual void leaveControlGroup(OrvennaCore::IControlGroupChannel *group) = 0;
};

} // namespace Orvenna::Core

// Lets the pointer travel in a QVariant or as a signal argument.
Q_DECLARE_METATYPE(Orvenna::Core::IControlGroupMember *)
