/*
 * Declares the queries that tell whether a mixer object, channel property or route is in scope for
 * recall, answered from two repositories: one of channel scope records, one of object scope
 * records. The register slots take in the objects, while the queries take the object, or its type
 * and number, along with the snapshot id. No current snapshot is kept as a field, so a caller
 * names it in the call. Channels are checked against a record for the whole kind and one of their
 * own, and registered bus channels are also tracked in two lists under a mutex.
 */
#pragma once

#include "assembly/scopes/IScopeManager.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace OrvennaCore {

// These types appear below only behind pointers, shared pointers or a member function pointer, so
// declaring them is enough. Code that calls into them has to include their full headers.
class CoreObject;
class IChannelLoadScopeData;
class IChannelScopeRepository;
class IScopeRepository;

// Recall scopes read from the stored channel and object scope records.
class ScopeManager : public IScopeManager
{
    Q_OBJECT
public:
    // Scope kinds of the channel records.
    enum ChannelScopeKind : int
    {
        // The values have gaps: 1, 3 and 7 to 79 have no name here. They are the kinds of the
        // channel records, so a new kind needs an explicit number, and renumbering one would make
        // it miss the records stored under its former value.
        InputChannelScopeKind = 0,
        ControlGroupScopeKind = 2,
        MatrixChannelScopeKind = 4,
        AuxBusScopeKind = 5,
        GroupBusScopeKind = 6,
        OtherChannelScopeKind = 80,
    };

    // Kinds of the object scope records.
    enum ObjectScopeKind : int
    {
        // This numbering is separate from ChannelScopeKind although both travel as plain int: 2 is
        // a receiver socket here but a control group there. The compiler won't notice a mix-up, so
        // check which kind a function expects.
        GraphicEqualiserObjectKind = 0,
        EffectObjectKind = 1,
        ReceiverSocketObjectKind = 2,
        SenderSocketObjectKind = 3,
        MatrixInputObjectKind = 4,
        CrossfadeObjectKind = 5,
        AutomixerObjectKind = 6,
        ControlGroupNameObjectKind = 7,
    };

    using ChannelFlag = bool (IChannelLoadScopeData::*)() const;

    // Both repositories are shared with the caller and held until the manager is destroyed. They
    // are fixed here, as the members are const and there is no setter.
    ScopeManager(std::shared_ptr<IChannelScopeRepository> channelScopes,
                 std::shared_ptr<IScopeRepository> scopes, QObject *parent = nullptr);

    bool isAutomixerInScope(Orvenna::Core::IAutomixer *automixer, quint64 snapshotId) override;
    bool isSenderSocketInScope(ISenderSocket *socket, quint64 snapshotId) override;
    bool isReceiverSocketInScope(IReceiverSocket *socket, quint64 snapshotId) override;
    bool isSoloTargetBusInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isDynamicsProcessorInScope(const IDynamicsProcessor *processor, quint64 snapshotId) override;
    bool isKeyedDynamicsInScope(const IKeyedDynamics *dynamics, quint64 snapshotId) override;
    bool isMultibandDynamicsInScope(const IMultiBandDynamics *dynamics, quint64 snapshotId) override;
    bool isPassbandInScope(const IPassband *passband, quint64 snapshotId) override;
    bool isEffectInScope(IEffect *effect, quint64 snapshotId) override;
    bool isInputChannelInScope(const IInputChannel *channel, quint64 snapshotId) override;
    bool isBusChannelInScope(const IBusChannel *channel, quint64 snapshotId) override;
    bool isControlGroupChannelInScope(const IControlGroupChannel *channel, quint64 snapshotId) override;
    bool isMatrixInputInScope(IMatrixInput *matrixInput, quint64 snapshotId) override;
    bool isGraphicEqualiserBandInScope(Orvenna::Core::IGraphicEqualiserBand *band,
                                       quint64 snapshotId) override;
    bool isGraphicEqualiserInScope(IGraphicEqualiser *equaliser, quint64 snapshotId) override;
    bool isBusSendInScope(const IChannelBusSend *send, quint64 snapshotId) override;
    bool isPannerInScope(const Orvenna::Core::IPanner *panner, quint64 snapshotId) override;
    bool isEqualiserBandInScope(const IEqualiserBand *band, quint64 snapshotId) override;
    bool isEqualiserInScope(const IEqualiser *equaliser, quint64 snapshotId) override;
    bool isInsertInScope(const IInsert *insert, quint64 snapshotId) override;
    bool isOutputInScope(const IOutput *output, quint64 snapshotId) override;
    bool isValvixInScope(const IValvix *valvix, quint64 snapshotId) override;
    bool isInputInScope(const IInput *input, quint64 snapshotId) override;
    // Control group names have a kind of their own among the object records, 7, apart from the
    // channel kind 2 that control groups have among the channel records.
    bool isControlGroupNameInScope(const IControlGroupChannel *channel, quint64 snapshotId) override;
    bool isChannelNameInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isChannelStereoInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isAudioChannelStereoInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isChannelGainInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isChannelMuteInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isChannelGangInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isEqDynamicsOrderInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isControlGroupMembershipInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isControlGroupModeInScope(const IControlGroupChannel *channel, quint64 snapshotId) override;
    bool isBusModeInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isSoloChannelInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isInputBalanceAndWidthInScope(const IInput *input, quint64 snapshotId) override;
    bool isInputDelayInScope(const IInput *input, quint64 snapshotId) override;
    bool isInputTrimInScope(const IInput *input, quint64 snapshotId) override;
    bool isGraphicEqualiserGangInScope(const IGraphicEqualiser *equaliser, quint64 snapshotId) override;
    bool isInputGainTrackingInScope(const IInput *input, quint64 snapshotId) override;
    // The route queries take a channel type and number instead of a channel object, so they can be
    // asked by a caller that holds only those two values.
    bool isInputRouteInScope(int channelType, int channelNumber, quint64 snapshotId) override;
    bool isPreInsertRouteInScope(int channelType, int channelNumber, quint64 snapshotId) override;
    bool isPostInsertRouteInScope(int channelType, int channelNumber, quint64 snapshotId) override;
    bool isKeyInputRouteInScope(int channelType, int channelNumber, quint64 snapshotId) override;
    bool isOutputRouteInScope(int channelType, int channelNumber, quint64 snapshotId) override;
    // Takes the bare number, where isMatrixInputInScope needs the matrix input object itself.
    bool isMatrixInputNumberInScope(int matrixInputNumber, quint64 snapshotId) override;
    // The effect is const here but writable in isEffectInScope, so code that holds a const effect
    // can ask this question and not that one.
    bool isEffectTapTempoSwitchInScope(const IEffect *effect, quint64 snapshotId) override;
    // Takes neither an object nor a snapshot id, unlike the other queries, so its answer can't
    // depend on which snapshot the caller has in mind.
    bool isCrossfadeInScope() override;
    bool isChannelAutomixInScope(const IChannel *channel, quint64 snapshotId) override;
    bool isMatrixBusSendInScope(IMatrixBusSend *send, quint64 snapshotId) override;

    // The scope kind of the kind-wide channel record for a channel.
    int channelScopeKind(int channelType, int channelNumber) const;
    // Channel type and number against the kind-wide and the channel's own record.
    bool channelCheck(int channelType, int channelNumber, ChannelFlag flag) const;
    int registeredBusChannelCount() const;

public slots:
    // The parameter types of these slots carry their namespace even inside it, because moc records
    // a signature as text. A string-based connect compares that text, so a shortened type name
    // would no longer match.
    void registerInputChannel(OrvennaCore::IInputChannel *channel) override;
    void registerBusChannel(OrvennaCore::IBusChannel *channel) override;
    void registerControlGroupChannel(OrvennaCore::IControlGroupChannel *channel) override;
    void registerGraphicEqualiser(OrvennaCore::IGraphicEqualiser *equaliser) override;
    void registerMatrixInput(OrvennaCore::IMatrixInput *matrixInput) override;
    void registerEffect(OrvennaCore::IEffect *effect) override;
    void registerReceiverSocket(OrvennaCore::IReceiverSocket *receiverSocket) override;
    void registerSenderSocket(OrvennaCore::ISenderSocket *senderSocket) override;

private:
    // It is const because it writes to the entity passed in and not to the manager. A const check
    // may therefore still change the object it is asked about.
    void copyStoredFlag(int objectKind, quint64 identifier, CoreObject *entity) const;
    bool objectCheck(int objectKind, quint64 identifier, CoreObject *entity) const;
    // Copies the object's stored flag into it and answers whether it is not recall-safe.
    bool ownObjectCheck(int objectKind, quint64 identifier, CoreObject *entity) const;
    // Takes no identifier, so its answer holds for a whole object kind and can't tell two objects
    // of that kind apart.
    bool kindExcluded(int objectKind) const;
    // For objects whose identifier is already settled when they are registered: the value is taken
    // once. The overload below takes a function instead, for identifiers that must be asked for
    // again.
    void keepInStep(int objectKind, quint64 identifier, CoreObject *object);
    // A socket is named by its socket-information id at each change: it gets its record after it is made.
    void keepInStep(int objectKind, std::function<quint64()> identifier, CoreObject *object);
    // Called as a registered bus channel is destroyed: only its address is compared.
    void forgetBusChannel(const IBusChannel *channel);

    // Const applies to the pointer alone: it can't be pointed at another repository, but non-const
    // calls through it still compile.
    const std::shared_ptr<IChannelScopeRepository> m_channelScopes;
    const std::shared_ptr<IScopeRepository> m_scopes;
    // Mutable so that const members can lock it too. The two lists below describe the same bus
    // channels, so a change to one has to be matched in the other.
    mutable std::mutex m_busChannelsMutex;
    // The registered bus channels with the number each was registered with, in registration order;
    // a channel leaves as it is destroyed.
    struct RegisteredBusChannel
    {
        // Not owned, and it doesn't keep the channel alive. The entry must leave the list when the
        // channel is destroyed, or the pointer would dangle.
        const IBusChannel *channel;
        // Kept beside the pointer because a channel being destroyed can no longer be asked for its
        // number.
        std::size_t number;
    };
    // Two entries here may carry the same number, while the list below has room for one pointer
    // per number.
    std::vector<RegisteredBusChannel> m_busChannels;
    // The registered bus channels by channel number, read at every bus channel's check.
    std::vector<const IBusChannel *> m_busChannelByNumber;
};

} // namespace OrvennaCore
