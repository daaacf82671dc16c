#pragma once

#include "model/blocks/AutomixerTypes.h"
#include "model/channels/IGangableChannel.h"
#include "model/copy/ICopyableInputChannel.h"

#include <memory>

namespace OrvennaCore {

class IAudioReceiver;
class IInsert;
class IMeter;

// A channel fed by input sockets, with a recording insert and a place in the automixer.
class IInputChannel : public IGangableChannel, public Orvenna::Core::ICopyableInputChannel
{
    Q_OBJECT
public:
    using AutomixModeProperty =
        Orvenna::Common::Property<Orvenna::Core::AutomixerMode, Orvenna::Common::NoLimits, 0>;
    using AutomixWeightProperty =
        Orvenna::Common::Property<float, Orvenna::Core::Limits::Automixer::Weight, 0>;

    IInputChannel(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr)
        : IGangableChannel(consoleState, dataScope, parent)
    {
        automixModeProperty.addObserver(Orvenna::Common::makeMemberObserver<Orvenna::Core::AutomixerMode>(
            this, &IInputChannel::automixModeChanged));
        automixWeightProperty.addObserver(
            Orvenna::Common::makeMemberObserver<float>(this, &IInputChannel::automixWeightChanged));
    }

    virtual IAudioReceiver *receiver() const = 0;
    virtual IInsert *recordingInsert() const = 0;
    // The channel takes part in an enabled mixer of a present automixer.
    virtual bool automixerActive() const = 0;
    // Empty when the channel has none.
    virtual std::shared_ptr<IMeter> automixerMeter() const = 0;

    AutomixModeProperty automixModeProperty;
    AutomixWeightProperty automixWeightProperty;

signals:
    void automixerActiveChanged();
    void automixModeChanged(Orvenna::Core::AutomixerMode new_mode);
    void automixModeForEngineChanged(Orvenna::Core::AutomixerMode new_mode,
                                     Orvenna::Core::AutomixerDevice device);
    void automixWeightChanged(float weight);
};

} // namespace OrvennaCore
