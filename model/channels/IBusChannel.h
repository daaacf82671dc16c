#pragma once

#include "model/channels/IBusChannelLink.h"
#include "model/channels/IGangableChannel.h"
#include "model/copy/ICopyableBusChannel.h"

namespace OrvennaCore {

class IBusMembers;

// The strip of an aux, group, master or matrix bus; its bus reaches it through the link face.
class IBusChannel : public IGangableChannel, public Orvenna::Core::ICopyableBusChannel, public IBusChannelLink
{
    Q_OBJECT
public:
    using BusModeProperty = Orvenna::Common::Property<OrvennaCore::BusMode, Orvenna::Common::NoLimits, 0>;

    IBusChannel(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr)
        : IGangableChannel(consoleState, dataScope, parent)
    {
        busModeProperty.addObserver(
            Orvenna::Common::makeMemberObserver<OrvennaCore::BusMode>(this, &IBusChannel::busModeChanged));
    }

    // Forwarded to the bus; 0, null or nothing without one.
    virtual ushort busNumber() const = 0;
    virtual IBusMembers *busMembers() const = 0;
    virtual void resetMembers() = 0;
    virtual void setMembersPosition(OrvennaCore::ChannelBusSendPosition position) = 0;
    virtual void setBusMode(OrvennaCore::BusMode mode) = 0;

    BusModeProperty busModeProperty;

signals:
    void busModeChanged(OrvennaCore::BusMode newMode);
};

} // namespace OrvennaCore
