/*
 * Defines the interface through which a channel exposes its processing blocks, and turns changes
 * of the equaliser and dynamics order, held here as an observable property, into a Qt signal. The
 * blocks are held by the implementing class and reached through getters.
 */
#pragma once

#include "model/channels/IChannel.h"
#include "model/copy/ICopyableAudioChannel.h"

namespace Orvenna::Core {
class IPanner;
}

namespace OrvennaCore {

class IInput;
class IValvix;
class IOutput;
class IInsert;
class IEqualiser;
class IMultiBandDynamics;
class IKeyedDynamics;

// A channel with processing blocks; any block may be null for a kind.
class IAudioChannel : public IChannel, public Orvenna::Core::ICopyableAudioChannel
{
    Q_OBJECT
public:
    using EqDynamicsOrderProperty =
        Orvenna::Common::Property<Orvenna::Core::EqDynamicsOrder, Orvenna::Common::NoLimits, 0>;

    IAudioChannel(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr)
        : IChannel(consoleState, dataScope, parent)
    {
        // Members are constructed before this body runs, so the property can already take an
        // observer. Code that sets the property needs no emit of its own.
        eqDynamicsOrderProperty.addObserver(
            Orvenna::Common::makeMemberObserver<Orvenna::Core::EqDynamicsOrder>(
                this, &IAudioChannel::eqDynamicsOrderChanged));
    }

    // A kind that lacks a block must still override its getter and return null.
    virtual IInput *input() const = 0;
    virtual IValvix *valvix() const = 0;
    virtual IOutput *output() const = 0;
    virtual IInsert *preInsert() const = 0;
    virtual IInsert *postInsert() const = 0;
    virtual IEqualiser *equaliser() const = 0;
    virtual IMultiBandDynamics *multiBandDynamics() const = 0;
    virtual IKeyedDynamics *keyedDynamics() const = 0;
    virtual Orvenna::Core::IPanner *panner() const = 0;

    EqDynamicsOrderProperty eqDynamicsOrderProperty;

signals:
    void eqDynamicsOrderChanged(Orvenna::Core::EqDynamicsOrder new_order);
};

} // namespace OrvennaCore
