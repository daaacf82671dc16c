/*
 * Declares the questions a snapshot recall can ask about what it may load, one predicate for each
 * property group. Most take the entity itself; routes are named by channel type and number, a
 * matrix input can also be named by its number, and the crossfade needs no subject. The
 * registration slots make entities known beforehand, so that an implementation can follow a bus
 * channel's mode, or carry a change of an entity's recall-safe flag over to the stored one.
 */
#pragma once

#include <QObject>

namespace Orvenna::Core {
// Only pointers cross this interface, so forward declarations are enough; an implementation
// includes the full headers.
class IAutomixer;
class IGraphicEqualiserBand;
class IPanner;
} // namespace Orvenna::Core

namespace OrvennaCore {

class IBusChannel;
class IChannel;
class IChannelBusSend;
class IControlGroupChannel;
class IDynamicsProcessor;
class IEffect;
class IEqualiser;
class IEqualiserBand;
class IGraphicEqualiser;
class IInput;
class IInputChannel;
class IInsert;
class IKeyedDynamics;
class IMatrixBusSend;
class IMatrixInput;
class IMultiBandDynamics;
class IOutput;
class IPassband;
class IReceiverSocket;
class ISenderSocket;
class IValvix;

// Answers, during a snapshot recall, whether a property group of an entity may be loaded.
// The 64-bit argument of every predicate is the recall's snapshot id; no answer depends on it.
// Object checks copy the stored recall-safe flag into the entity they are given.
class IScopeManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAutomixerInScope(Orvenna::Core::IAutomixer *automixer, quint64 snapshotId) = 0;
    virtual bool isSenderSocketInScope(ISenderSocket *socket, quint64 snapshotId) = 0;
    virtual bool isReceiverSocketInScope(IReceiverSocket *socket, quint64 snapshotId) = 0;
    virtual bool isSoloTargetBusInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isDynamicsProcessorInScope(const IDynamicsProcessor *processor, quint64 snapshotId) = 0;
    virtual bool isKeyedDynamicsInScope(const IKeyedDynamics *dynamics, quint64 snapshotId) = 0;
    virtual bool isMultibandDynamicsInScope(const IMultiBandDynamics *dynamics, quint64 snapshotId) = 0;
    virtual bool isPassbandInScope(const IPassband *passband, quint64 snapshotId) = 0;
    virtual bool isEffectInScope(IEffect *effect, quint64 snapshotId) = 0;
    // ScopeManager answers true for an input, bus or control group channel as a whole, even for
    // null; the finer predicates below decide about its parts.
    virtual bool isInputChannelInScope(const IInputChannel *channel, quint64 snapshotId) = 0;
    virtual bool isBusChannelInScope(const IBusChannel *channel, quint64 snapshotId) = 0;
    virtual bool isControlGroupChannelInScope(const IControlGroupChannel *channel, quint64 snapshotId) = 0;
    virtual bool isMatrixInputInScope(IMatrixInput *matrixInput, quint64 snapshotId) = 0;
    virtual bool isGraphicEqualiserBandInScope(Orvenna::Core::IGraphicEqualiserBand *band,
                                               quint64 snapshotId) = 0;
    virtual bool isGraphicEqualiserInScope(IGraphicEqualiser *equaliser, quint64 snapshotId) = 0;
    virtual bool isBusSendInScope(const IChannelBusSend *send, quint64 snapshotId) = 0;
    virtual bool isPannerInScope(const Orvenna::Core::IPanner *panner, quint64 snapshotId) = 0;
    virtual bool isEqualiserBandInScope(const IEqualiserBand *band, quint64 snapshotId) = 0;
    virtual bool isEqualiserInScope(const IEqualiser *equaliser, quint64 snapshotId) = 0;
    virtual bool isInsertInScope(const IInsert *insert, quint64 snapshotId) = 0;
    virtual bool isOutputInScope(const IOutput *output, quint64 snapshotId) = 0;
    virtual bool isValvixInScope(const IValvix *valvix, quint64 snapshotId) = 0;
    virtual bool isInputInScope(const IInput *input, quint64 snapshotId) = 0;
    // ScopeManager gives control group names a switch of their own, apart from the records that
    // isChannelNameInScope asks.
    virtual bool isControlGroupNameInScope(const IControlGroupChannel *channel, quint64 snapshotId) = 0;
    virtual bool isChannelNameInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isChannelStereoInScope(const IChannel *channel, quint64 snapshotId) = 0;
    // ScopeManager gives this the same answer as isChannelStereoInScope, and does likewise for
    // isChannelAutomixInScope.
    virtual bool isAudioChannelStereoInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isChannelGainInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isChannelMuteInScope(const IChannel *channel, quint64 snapshotId) = 0;
    // ScopeManager answers false here whatever the channel, null included.
    virtual bool isChannelGangInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isEqDynamicsOrderInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isControlGroupMembershipInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isControlGroupModeInScope(const IControlGroupChannel *channel, quint64 snapshotId) = 0;
    virtual bool isBusModeInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isSoloChannelInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isInputBalanceAndWidthInScope(const IInput *input, quint64 snapshotId) = 0;
    virtual bool isInputDelayInScope(const IInput *input, quint64 snapshotId) = 0;
    virtual bool isInputTrimInScope(const IInput *input, quint64 snapshotId) = 0;
    virtual bool isGraphicEqualiserGangInScope(const IGraphicEqualiser *equaliser, quint64 snapshotId) = 0;
    virtual bool isInputGainTrackingInScope(const IInput *input, quint64 snapshotId) = 0;
    // The five route predicates name the channel by type and number instead of by object, so there
    // is no null case. ScopeManager consults only the kind record when the number lies outside 0
    // to 65535.
    virtual bool isInputRouteInScope(int channelType, int channelNumber, quint64 snapshotId) = 0;
    virtual bool isPreInsertRouteInScope(int channelType, int channelNumber, quint64 snapshotId) = 0;
    virtual bool isPostInsertRouteInScope(int channelType, int channelNumber, quint64 snapshotId) = 0;
    virtual bool isKeyInputRouteInScope(int channelType, int channelNumber, quint64 snapshotId) = 0;
    virtual bool isOutputRouteInScope(int channelType, int channelNumber, quint64 snapshotId) = 0;
    // Takes the zero-based number under which the input's record is stored, and has no entity to
    // copy a flag into. A matrix bus send counts from 1 instead: its number 4 means record 3.
    virtual bool isMatrixInputNumberInScope(int matrixInputNumber, quint64 snapshotId) = 0;
    virtual bool isEffectTapTempoSwitchInScope(const IEffect *effect, quint64 snapshotId) = 0;
    // Concerns no single entity, hence no arguments.
    virtual bool isCrossfadeInScope() = 0;
    virtual bool isChannelAutomixInScope(const IChannel *channel, quint64 snapshotId) = 0;
    virtual bool isMatrixBusSendInScope(IMatrixBusSend *send, quint64 snapshotId) = 0;

public slots:
    // The parameter types carry their namespace because Qt's string-based connections compare
    // signatures as text, and a differently spelled type would not match.
    virtual void registerInputChannel(OrvennaCore::IInputChannel *channel) = 0;
    // Bus channels should be registered before a recall asks about them: ScopeManager picks the
    // kind record of a bus by its current mode and treats an unregistered number as an aux bus.
    virtual void registerBusChannel(OrvennaCore::IBusChannel *channel) = 0;
    virtual void registerControlGroupChannel(OrvennaCore::IControlGroupChannel *channel) = 0;
    virtual void registerGraphicEqualiser(OrvennaCore::IGraphicEqualiser *equaliser) = 0;
    virtual void registerMatrixInput(OrvennaCore::IMatrixInput *matrixInput) = 0;
    virtual void registerEffect(OrvennaCore::IEffect *effect) = 0;
    virtual void registerReceiverSocket(OrvennaCore::IReceiverSocket *receiverSocket) = 0;
    virtual void registerSenderSocket(OrvennaCore::ISenderSocket *senderSocket) = 0;
};

} // namespace OrvennaCore
