/*
 * Joins the EMS channel implementation to a console interface chosen by the template argument, and
 * lets the channel act as the message sender for its own sends. Console calls are forwarded to the
 * EMS base, while frames from the sends come back through postToLegs, which addresses them to the
 * engine channels.
 */
#pragma once

#include "engine/channels/EmsChannel.h"
#include "engine/channels/IConsoleChannel.h"
#include "engine/link/IChannelEngineMessageSender.h"
#include "engine/modules/BusSendModule.h"
#include "engine/modules/FaderModule.h"

namespace Orvenna::Engine {

// An EMS channel seen as a console channel of the given interface.
template <class Interface>
class ConsoleChannelBase : public EMS::EmsChannel, public Interface, public IChannelEngineMessageSender
{
public:
    using EMS::EmsChannel::EmsChannel;

    quint16 number() const override { return consoleNumber(); }
    int channelType() const override { return emsChannelType(); }
    int stereoMode() const override { return stereoFlag(); }
    bool isAutomixActive() const override { return automixActive(); }
    EMS::EngineRoute routeForAddress(const EMS::ConsoleMessage &message) const override
    {
        // The qualification is needed: the bare name would find this override and recurse without
        // end.
        return EMS::EmsChannel::routeForAddress(message);
    }
    void initialise() override { EMS::EmsChannel::initialise(); }
    void connectBusSends(const std::vector<IBusMaster *> &buses) override
    {
        const int type = emsChannelType();
        // Types outside 1 to 3, such as a matrix output, get no bus sends even if the module
        // exists.
        if (busSendModule() && type >= 1 && type <= 3)
            busSendModule()->connectBusSends(buses, this, this);
    }
    void connectSoloSends(const std::vector<ISoloBusMaster *> &soloBuses) override
    {
        // There is no type test here, so the fader module must exist whatever the channel type.
        faderModule()->connectSoloSends(soloBuses, this, this);
    }
    void processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route) override
    {
        EMS::EmsChannel::processConsoleMessage(message, route);
    }
    void postToLegs(Legs legs, EMS::EngineMessage frame) override
    {
        // The two legs are neighbouring engine channels: with engineChannel() at 10, leg 1 is 11.
        // The frame is a copy, so readdressing it leaves the caller's untouched.
        const quint16 leg0 = engineChannel();
        switch (legs) {
        case Legs::Leg0:
            frame.setChannel(leg0);
            postFrame(frame);
            break;
        case Legs::Leg1:
            frame.setChannel(quint16(leg0 + 1));
            postFrame(frame);
            break;
        case Legs::Legs0And1:
            frame.setChannel(leg0);
            postFrame(frame);
            frame.setChannel(quint16(leg0 + 1));
            postFrame(frame);
            break;
        case Legs::Leg2:
        case Legs::Legs1And2:
            // This channel has no third leg, so a request that includes it posts nothing.
            break;
        }
    }
};

} // namespace Orvenna::Engine
