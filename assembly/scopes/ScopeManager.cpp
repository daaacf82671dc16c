/*
 * Decides for each property group whether a recall may load it, by reading scope records from two
 * repositories. Channel and block predicates go through channelCheck, which asks the record of the
 * channel's kind and then the channel's own; there a true flag means load. Object predicates
 * mostly go through objectCheck or its parts, where a set flag means the reverse: excluded. A
 * missing repository or record does not by itself forbid a load. Bus channels must be registered
 * for their mode to choose the kind record, and keepInStep carries changes of an entity's
 * recall-safe flag back to its stored record.
 */
#include "assembly/scopes/ScopeManager.h"

#include "model/ILoadScope.h"
#include "model/blocks/IAutomixer.h"
#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/effects/IEffect.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/records/IChannelLoadScopeData.h"
#include "model/repositories/IChannelScopeRepository.h"
#include "model/repositories/IScopeRepository.h"

#include <algorithm>
#include <cstddef>

namespace OrvennaCore {

namespace {

constexpr int BusPanType = 1;

// Tests a range, so it holds only while the enumerators from InputChannelType to MatrixChannelType
// follow each other without a foreign value between them.
bool isConfiguredChannelType(int channelType)
{
    return channelType >= InputChannelType && channelType <= MatrixChannelType;
}

} // namespace

ScopeManager::ScopeManager(std::shared_ptr<IChannelScopeRepository> channelScopes,
                           std::shared_ptr<IScopeRepository> scopes, QObject *parent)
    : IScopeManager(parent), m_channelScopes(std::move(channelScopes)), m_scopes(std::move(scopes))
{}

// Channel checks

int ScopeManager::channelScopeKind(int channelType, int channelNumber) const
{
    // Channel types can share a kind: a master channel uses the group bus record, and a bus
    // channel uses the group or the aux one according to its current mode.
    switch (channelType) {
    case InputChannelType:
        return InputChannelScopeKind;
    case BusChannelType: {
        std::lock_guard<std::mutex> lock(m_busChannelsMutex);
        // An unknown number, like one with no channel behind it, counts as an aux bus.
        if (channelNumber < 0 || std::size_t(channelNumber) >= m_busChannelByNumber.size())
            return AuxBusScopeKind;
        const IBusChannel *busChannel = m_busChannelByNumber[std::size_t(channelNumber)];
        return busChannel && busChannel->busModeProperty.value() == GroupBusMode ? GroupBusScopeKind
                                                                                 : AuxBusScopeKind;
    }
    case ControlGroupChannelType:
        return ControlGroupScopeKind;
    case MasterChannelType:
        return GroupBusScopeKind;
    case MatrixChannelType:
        return MatrixChannelScopeKind;
    default:
        return OtherChannelScopeKind;
    }
}

// Asks the kind record first, where false is final, and then the channel's own record, whose flag
// is the answer. With neither record the group may load. The member pointer chooses which property
// of a record is read, so one routine serves the channel and block predicates.
bool ScopeManager::channelCheck(int channelType, int channelNumber, ChannelFlag flag) const
{
    if (!m_channelScopes)
        return true;
    const int kind = channelScopeKind(channelType, channelNumber);
    // The repository hands out weak references; lock keeps the record alive while its flag is
    // read, and a record that is gone counts as absent.
    if (const auto kindRecord = m_channelScopes->channelTypeScope(kind).lock()) {
        if (!((*kindRecord).*flag)())
            return false;
    }
    // The own record is filed under the channel type, not the scope kind: a group bus asks
    // GroupBusScopeKind above but BusChannelType here.
    const int channelKind = isConfiguredChannelType(channelType) ? channelType : OtherChannelScopeKind;
    // Without this test the cast below would wrap, and number 65536 would read the record of
    // channel 0.
    if (channelNumber < 0 || channelNumber > 0xFFFF)
        return true;
    if (const auto ownRecord = m_channelScopes->channelScope(channelKind, quint16(channelNumber)).lock())
        return ((*ownRecord).*flag)();
    return true;
}

// Object checks

void ScopeManager::copyStoredFlag(int objectKind, quint64 identifier, CoreObject *entity) const
{
    if (!m_scopes)
        return;
    // Without a stored record the entity keeps the flag it already has, and the checks then go by
    // that one.
    if (const auto ownRecord = m_scopes->objectScope(objectKind, identifier).lock())
        entity->setSafeEnabled(ownRecord->scopeEnabled());
}

// The part of objectCheck that leaves out the kind record; the socket predicates wrap it in a
// callback.
bool ScopeManager::ownObjectCheck(int objectKind, quint64 identifier, CoreObject *entity) const
{
    copyStoredFlag(objectKind, identifier, entity);
    return !entity->isSafeEnabled();
}

// A set flag in the kind record takes the whole kind out of the recall. No repository or no record
// excludes nothing.
bool ScopeManager::kindExcluded(int objectKind) const
{
    if (!m_scopes)
        return false;
    const auto kindRecord = m_scopes->objectTypeScope(objectKind).lock();
    return kindRecord && kindRecord->scopeEnabled();
}

bool ScopeManager::objectCheck(int objectKind, quint64 identifier, CoreObject *entity) const
{
    if (!entity)
        return false;
    // Copying comes before the kind test, so the entity's flag is brought up to date even when its
    // whole kind is excluded.
    copyStoredFlag(objectKind, identifier, entity);
    if (kindExcluded(objectKind))
        return false;
    return !entity->isSafeEnabled();
}

bool ScopeManager::isAutomixerInScope(Orvenna::Core::IAutomixer *automixer, quint64)
{
    return objectCheck(AutomixerObjectKind, 0, automixer);
}

bool ScopeManager::isSenderSocketInScope(ISenderSocket *socket, quint64)
{
    if (!socket)
        return false;
    // The socket gets the check as a callback and gives the verdict itself; the kind record can
    // then only turn a yes into a no.
    const auto check = [this, socket] {
        return ownObjectCheck(SenderSocketObjectKind, socket->socketInfoId(), socket);
    };
    if (!socket->decideInScope(check))
        return false;
    return !kindExcluded(SenderSocketObjectKind);
}

bool ScopeManager::isReceiverSocketInScope(IReceiverSocket *socket, quint64 snapshotId)
{
    if (!socket)
        return false;
    // A receiver with a routed sender follows it first: if the sender refuses the recall, the
    // receiver is out of scope and its stored flag is not copied. Otherwise the receiver's own
    // decideInScope gives the answer.
    if (const auto sender = socket->routedSocket().lock()) {
        if (!sender->isRecallAllowed(snapshotId))
            return false;
    }
    const auto check = [this, socket] {
        return ownObjectCheck(ReceiverSocketObjectKind, socket->socketInfoId(), socket);
    };
    return socket->decideInScope(check);
}

bool ScopeManager::isEffectInScope(IEffect *effect, quint64)
{
    return effect && objectCheck(EffectObjectKind, quint64(effect->number()), effect);
}

bool ScopeManager::isMatrixInputInScope(IMatrixInput *matrixInput, quint64)
{
    return matrixInput && objectCheck(MatrixInputObjectKind, matrixInput->matrixInputNumber(), matrixInput);
}

// A band is checked against the record of its equaliser, found by the equaliser's number, and
// takes over the flag stored there.
bool ScopeManager::isGraphicEqualiserBandInScope(Orvenna::Core::IGraphicEqualiserBand *band, quint64)
{
    return band && objectCheck(GraphicEqualiserObjectKind, band->equaliserNumber(), band);
}

bool ScopeManager::isGraphicEqualiserInScope(IGraphicEqualiser *equaliser, quint64)
{
    return equaliser &&
           objectCheck(GraphicEqualiserObjectKind, quint64(equaliser->equaliserNumber()), equaliser);
}

bool ScopeManager::isMatrixBusSendInScope(IMatrixBusSend *send, quint64)
{
    if (!send)
        return false;
    // The send carries the input's number + 1; number 0 has no input record to read.
    const quint16 number = send->matrixInputNumber();
    // The quint16 is promoted to int, so 0 - 1 would be -1 and turn into a huge identifier in the
    // cast below. Here the kind record and the send's present flag decide instead. Number 4, by
    // contrast, reads record 3.
    if (number == 0)
        return !kindExcluded(MatrixInputObjectKind) && !send->isSafeEnabled();
    return objectCheck(MatrixInputObjectKind, quint64(number - 1), send);
}

// With no entity at hand, the record is read directly and no flag is copied.
bool ScopeManager::isMatrixInputNumberInScope(int matrixInputNumber, quint64)
{
    if (kindExcluded(MatrixInputObjectKind))
        return false;
    if (!m_scopes || matrixInputNumber < 0)
        return true;
    const auto ownRecord = m_scopes->objectScope(MatrixInputObjectKind, quint64(matrixInputNumber)).lock();
    return !ownRecord || !ownRecord->scopeEnabled();
}

bool ScopeManager::isCrossfadeInScope()
{
    return !kindExcluded(CrossfadeObjectKind);
}

// Combines an object kind record, where a set flag excludes, with the group's own channel record,
// where a set flag loads, hence the opposite readings. The channel kind record for control groups
// is not asked, unlike in isChannelNameInScope.
bool ScopeManager::isControlGroupNameInScope(const IControlGroupChannel *channel, quint64)
{
    if (!channel || kindExcluded(ControlGroupNameObjectKind))
        return false;
    if (!m_channelScopes)
        return true;
    const auto ownRecord =
        m_channelScopes->channelScope(ControlGroupChannelType, channel->channelNumber()).lock();
    return !ownRecord || ownRecord->loadChannelNameData();
}

// Block and channel predicates

bool ScopeManager::isDynamicsProcessorInScope(const IDynamicsProcessor *processor, quint64)
{
    if (!processor)
        return false;
    const ChannelFlag flag = processor->dynamicsType() == KeyedDynamicsType
                                 ? &IChannelLoadScopeData::loadKeyedDynamicsData
                                 : &IChannelLoadScopeData::loadMultibandDynamicsData;
    return channelCheck(processor->channelType(), processor->channelNumber(), flag);
}

bool ScopeManager::isKeyedDynamicsInScope(const IKeyedDynamics *dynamics, quint64)
{
    return dynamics && channelCheck(dynamics->channelType(), dynamics->channelNumber(),
                                    &IChannelLoadScopeData::loadKeyedDynamicsData);
}

bool ScopeManager::isMultibandDynamicsInScope(const IMultiBandDynamics *dynamics, quint64)
{
    return dynamics && channelCheck(dynamics->channelType(), dynamics->channelNumber(),
                                    &IChannelLoadScopeData::loadMultibandDynamicsData);
}

bool ScopeManager::isPassbandInScope(const IPassband *passband, quint64)
{
    if (!passband)
        return false;
    // Passbands of the multiband and key filters follow the flag of their dynamics; other
    // passbands follow the filter flag.
    ChannelFlag flag = &IChannelLoadScopeData::loadFilterData;
    if (passband->passbandType() == MultiBandFiltersPassband)
        flag = &IChannelLoadScopeData::loadMultibandDynamicsData;
    else if (passband->passbandType() == KeyFiltersPassband)
        flag = &IChannelLoadScopeData::loadKeyedDynamicsData;
    return channelCheck(passband->channelType(), passband->channelNumber(), flag);
}

bool ScopeManager::isBusSendInScope(const IChannelBusSend *send, quint64)
{
    if (!send)
        return false;
    // Group and aux sends have separate flags, so a change of the bus mode also changes which flag
    // governs the send.
    const ChannelFlag flag = send->isBusInGroupOrMasterMode() ? &IChannelLoadScopeData::loadBusGroupSendData
                                                              : &IChannelLoadScopeData::loadBusAuxSendData;
    return channelCheck(send->channelType(), send->channelNumber(), flag);
}

bool ScopeManager::isPannerInScope(const Orvenna::Core::IPanner *panner, quint64)
{
    if (!panner)
        return false;
    const ChannelFlag flag = panner->panType() == BusPanType ? &IChannelLoadScopeData::loadBusAuxSendData
                                                             : &IChannelLoadScopeData::loadPanData;
    return channelCheck(panner->channelType(), panner->channelNumber(), flag);
}

bool ScopeManager::isEqualiserBandInScope(const IEqualiserBand *band, quint64)
{
    return band && channelCheck(band->channelType(), band->channelNumber(),
                                &IChannelLoadScopeData::loadEqualiserData);
}

bool ScopeManager::isEqualiserInScope(const IEqualiser *equaliser, quint64)
{
    return equaliser && channelCheck(equaliser->channelType(), equaliser->channelNumber(),
                                     &IChannelLoadScopeData::loadEqualiserData);
}

bool ScopeManager::isInsertInScope(const IInsert *insert, quint64)
{
    if (!insert)
        return false;
    // Only these two insert types have a flag; any other type may load without a record being
    // read.
    switch (insert->insertType()) {
    case PreInsert:
        return channelCheck(insert->channelType(), insert->channelNumber(),
                            &IChannelLoadScopeData::loadPreInsertData);
    case PostInsert:
        return channelCheck(insert->channelType(), insert->channelNumber(),
                            &IChannelLoadScopeData::loadPostInsertData);
    default:
        return true;
    }
}

bool ScopeManager::isOutputInScope(const IOutput *output, quint64)
{
    return output && channelCheck(output->channelType(), output->channelNumber(),
                                  &IChannelLoadScopeData::loadChannelOutputRouteData);
}

bool ScopeManager::isValvixInScope(const IValvix *valvix, quint64)
{
    return valvix && channelCheck(valvix->channelType(), valvix->channelNumber(),
                                  &IChannelLoadScopeData::loadValvixData);
}

bool ScopeManager::isChannelNameInScope(const IChannel *channel, quint64)
{
    return channel && channelCheck(channel->channelType(), channel->channelNumber(),
                                   &IChannelLoadScopeData::loadChannelNameData);
}

bool ScopeManager::isChannelStereoInScope(const IChannel *channel, quint64)
{
    return channel && channelCheck(channel->channelType(), channel->channelNumber(),
                                   &IChannelLoadScopeData::loadChannelStereoData);
}

bool ScopeManager::isAudioChannelStereoInScope(const IChannel *channel, quint64 snapshotId)
{
    // Has no flag of its own and follows the stereo flag.
    return isChannelStereoInScope(channel, snapshotId);
}

bool ScopeManager::isChannelAutomixInScope(const IChannel *channel, quint64 snapshotId)
{
    // Automix follows the stereo flag too, so the two are recalled or kept together.
    return isChannelStereoInScope(channel, snapshotId);
}

bool ScopeManager::isChannelGainInScope(const IChannel *channel, quint64)
{
    return channel && channelCheck(channel->channelType(), channel->channelNumber(),
                                   &IChannelLoadScopeData::loadChannelGainData);
}

bool ScopeManager::isChannelMuteInScope(const IChannel *channel, quint64)
{
    return channel && channelCheck(channel->channelType(), channel->channelNumber(),
                                   &IChannelLoadScopeData::loadChannelMuteData);
}

bool ScopeManager::isControlGroupMembershipInScope(const IChannel *channel, quint64)
{
    return channel && channelCheck(channel->channelType(), channel->channelNumber(),
                                   &IChannelLoadScopeData::loadControlGroupMemberData);
}

bool ScopeManager::isBusModeInScope(const IChannel *channel, quint64)
{
    // For a registered bus the current mode picks the kind record that decides about loading the
    // mode, so the answer can differ before and after the mode changes.
    return channel && channelCheck(channel->channelType(), channel->channelNumber(),
                                   &IChannelLoadScopeData::loadBusModeData);
}

bool ScopeManager::isInputBalanceAndWidthInScope(const IInput *input, quint64)
{
    return input && channelCheck(input->channelType(), input->channelNumber(),
                                 &IChannelLoadScopeData::loadInputBalanceAndWitdthData);
}

bool ScopeManager::isInputDelayInScope(const IInput *input, quint64)
{
    return input && channelCheck(input->channelType(), input->channelNumber(),
                                 &IChannelLoadScopeData::loadInputDelayData);
}

bool ScopeManager::isInputTrimInScope(const IInput *input, quint64)
{
    return input && channelCheck(input->channelType(), input->channelNumber(),
                                 &IChannelLoadScopeData::loadInputTrimData);
}

bool ScopeManager::isInputRouteInScope(int channelType, int channelNumber, quint64)
{
    return channelCheck(channelType, channelNumber, &IChannelLoadScopeData::loadChannelInputRouteData);
}

bool ScopeManager::isPreInsertRouteInScope(int channelType, int channelNumber, quint64)
{
    // Uses the same flag as isInsertInScope, so a pre-insert and its route are recalled or kept
    // together; post-inserts work the same way.
    return channelCheck(channelType, channelNumber, &IChannelLoadScopeData::loadPreInsertData);
}

bool ScopeManager::isPostInsertRouteInScope(int channelType, int channelNumber, quint64)
{
    return channelCheck(channelType, channelNumber, &IChannelLoadScopeData::loadPostInsertData);
}

bool ScopeManager::isKeyInputRouteInScope(int channelType, int channelNumber, quint64)
{
    // The key input's route has no flag of its own and goes with the keyed dynamics.
    return channelCheck(channelType, channelNumber, &IChannelLoadScopeData::loadKeyedDynamicsData);
}

bool ScopeManager::isOutputRouteInScope(int channelType, int channelNumber, quint64)
{
    return channelCheck(channelType, channelNumber, &IChannelLoadScopeData::loadChannelOutputRouteData);
}

// Fixed answers

bool ScopeManager::isInputChannelInScope(const IInputChannel *, quint64)
{
    // The channel as a whole is open to recall, null included; its property groups are decided one
    // by one by the predicates above.
    return true;
}

bool ScopeManager::isBusChannelInScope(const IBusChannel *, quint64)
{
    return true;
}

bool ScopeManager::isControlGroupChannelInScope(const IControlGroupChannel *, quint64)
{
    return true;
}

bool ScopeManager::isInputInScope(const IInput *, quint64)
{
    return true;
}

bool ScopeManager::isSoloTargetBusInScope(const IChannel *, quint64)
{
    // A fixed no: neither record nor entity is looked at, so no scope setting can bring this
    // property into a recall through here.
    return false;
}

bool ScopeManager::isChannelGangInScope(const IChannel *, quint64)
{
    return false;
}

bool ScopeManager::isEqDynamicsOrderInScope(const IChannel *, quint64)
{
    return false;
}

bool ScopeManager::isControlGroupModeInScope(const IControlGroupChannel *, quint64)
{
    return false;
}

bool ScopeManager::isSoloChannelInScope(const IChannel *, quint64)
{
    return false;
}

bool ScopeManager::isGraphicEqualiserGangInScope(const IGraphicEqualiser *, quint64)
{
    return false;
}

bool ScopeManager::isInputGainTrackingInScope(const IInput *, quint64)
{
    return false;
}

bool ScopeManager::isEffectTapTempoSwitchInScope(const IEffect *, quint64)
{
    return false;
}

// Registrations

int ScopeManager::registeredBusChannelCount() const
{
    std::lock_guard<std::mutex> lock(m_busChannelsMutex);
    return int(m_busChannels.size());
}

// Nothing to keep: channel checks read type and number from the entity when asked.
void ScopeManager::registerInputChannel(IInputChannel *) {}

// Keeps each registered bus channel and, for each number, the one that answers in
// channelScopeKind. With channels A and then B both on number 5, A answers; once A is destroyed,
// forgetBusChannel puts B in its place.
void ScopeManager::registerBusChannel(IBusChannel *channel)
{
    // Only aux/group bus channels decide a scope kind; master and matrix channels have fixed ones.
    if (!channel || channel->channelType() != BusChannelType)
        return;
    // The number is stored with the pointer, because by the time destroyed is emitted only the
    // QObject part of the channel is left and channelNumber can no longer be called.
    const std::size_t number = channel->channelNumber();
    {
        std::lock_guard<std::mutex> lock(m_busChannelsMutex);
        const bool known =
            std::any_of(m_busChannels.begin(), m_busChannels.end(),
                        [channel](const RegisteredBusChannel &entry) { return entry.channel == channel; });
        if (known)
            return;
        m_busChannels.push_back({channel, number});
        // The first channel registered with a number answers for it.
        if (number >= m_busChannelByNumber.size())
            m_busChannelByNumber.resize(number + 1, nullptr);
        // Growing to number + 1 leaves the gaps null: number 7 in a table of 3 makes 8 slots, with
        // 3 to 6 empty.
        if (!m_busChannelByNumber[number])
            m_busChannelByNumber[number] = channel;
    }
    // Direct: the channel may be destroyed on any thread, and the table must not outlive it there.
    connect(
        channel, &QObject::destroyed, this, [this, channel] { forgetBusChannel(channel); },
        Qt::DirectConnection);
}

// Compares and erases by pointer without calling the channel, which is already being destroyed.
void ScopeManager::forgetBusChannel(const IBusChannel *channel)
{
    std::lock_guard<std::mutex> lock(m_busChannelsMutex);
    const auto entry = std::find_if(
        m_busChannels.begin(), m_busChannels.end(),
        [channel](const RegisteredBusChannel &registered) { return registered.channel == channel; });
    if (entry == m_busChannels.end())
        return;
    const std::size_t number = entry->number;
    m_busChannels.erase(entry);
    // Another channel answers for this number, so the table needs no change.
    if (m_busChannelByNumber[number] != channel)
        return;
    // The next channel registered with the number answers for it.
    const auto next = std::find_if(
        m_busChannels.begin(), m_busChannels.end(),
        [number](const RegisteredBusChannel &registered) { return registered.number == number; });
    m_busChannelByNumber[number] = next != m_busChannels.end() ? next->channel : nullptr;
}

void ScopeManager::registerControlGroupChannel(IControlGroupChannel *) {}

void ScopeManager::keepInStep(int objectKind, quint64 identifier, CoreObject *object)
{
    keepInStep(
        objectKind, [identifier] { return identifier; }, object);
}

// Writes each change of the entity's flag to its stored record, the reverse path of
// copyStoredFlag. The identifier is a function because it is evaluated at each change, so a socket
// whose id has changed reaches the record of its present id. Without a record the change is not
// stored.
void ScopeManager::keepInStep(int objectKind, std::function<quint64()> identifier, CoreObject *object)
{
    if (!object)
        return;
    // The slot captures the repository and not the manager, and has the entity as its context, so
    // it works on after the manager is gone and ends with the entity.
    const std::shared_ptr<IScopeRepository> scopes = m_scopes;
    connect(
        object, &CoreObject::safeEnabledChanged, object,
        [scopes, objectKind, identifier = std::move(identifier), object] {
            if (!scopes)
                return;
            if (const auto record = scopes->objectScope(objectKind, identifier()).lock())
                record->setScopeEnabled(object->isSafeEnabled());
        },
        Qt::DirectConnection);
}

void ScopeManager::registerGraphicEqualiser(IGraphicEqualiser *equaliser)
{
    if (equaliser)
        keepInStep(GraphicEqualiserObjectKind, quint64(equaliser->equaliserNumber()), equaliser);
}

void ScopeManager::registerMatrixInput(IMatrixInput *matrixInput)
{
    if (matrixInput)
        keepInStep(MatrixInputObjectKind, matrixInput->matrixInputNumber(), matrixInput);
}

void ScopeManager::registerEffect(IEffect *effect)
{
    if (effect)
        keepInStep(EffectObjectKind, quint64(effect->number()), effect);
}

void ScopeManager::registerReceiverSocket(IReceiverSocket *receiverSocket)
{
    // The lambda may hold the bare pointer because the connection ends with the socket, so it is
    // not called after that.
    if (receiverSocket)
        keepInStep(
            ReceiverSocketObjectKind, [receiverSocket] { return receiverSocket->socketInfoId(); },
            receiverSocket);
}

void ScopeManager::registerSenderSocket(ISenderSocket *senderSocket)
{
    if (senderSocket)
        keepInStep(
            SenderSocketObjectKind, [senderSocket] { return senderSocket->socketInfoId(); }, senderSocket);
}

} // namespace OrvennaCore
