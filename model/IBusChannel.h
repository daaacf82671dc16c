/*
 * Adds a bus number and an observable bus mode to a gangable channel, and turns changes of the
 * mode property into a Qt signal.
 */
#pragma once

#include "ICopyableBusChannel.h"
#include "IGangableChannel.h"

namespace OrvennaCore {

// The strip of an aux, group, master or matrix bus.
class IBusChannel : public IGangableChannel, public Orvenna::Core::ICopyableBusChannel
{
    Q_OBJECT
public:
    using BusModeProperty = Orvenna::Common::Property<OrvennaCore::BusMode, Orvenna::Common::NoLimits, 0>;

    IBusChannel(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr)
        : IGangableChannel(consoleState, dataScope, parent)
    {
        // Wired in the base constructor, so derived strips get busModeChanged without connecting
        // anything themselves.
        busModeProperty.addObserver(
            Orvenna::Common::makeMemberObserver<OrvennaCore::BusMode>(this, &IBusChannel::busModeChanged));
    }

    virtual ushort busNumber() const = 0;
    virtual void setBusMode(OrvennaCore::BusMode mode) = 0;

    BusModeProperty busModeProperty;

signals:
    void busModeChanged(OrvennaCore::BusMode newMode);
};

} // namespace OrvennaCore
