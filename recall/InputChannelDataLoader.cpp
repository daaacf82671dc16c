/*
 * Connects an input channel's own values to its stored record and carries a load on into
 * everything that hangs off the channel. The table built by inputChannelFields pairs channel
 * accessors with record accessors, and the constructor hands it to the DataLoader base together
 * with the scope and crossfade managers. After a load, entityLoaded joins the gang the channel's
 * gang id points to, then passes the same load context to the block loaders and finally to the
 * loader of the bus sends. The gang step reads the id from the channel, not from the record, so it
 * sees whatever the gangId row has left there.
 */
#include "InputChannelDataLoader.h"

#include "LoaderMappings.h"

#include "assembly/Gang.h"
#include "assembly/ICrossfadeManager.h"
#include "assembly/IGangManager.h"
#include "assembly/IScopeManager.h"
#include "model/IChannelBusSends.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IAudioChannel;
using OrvennaCore::IChannel;
using OrvennaCore::IGangableChannel;
using OrvennaCore::IInputChannel;
using OrvennaCore::IInputChannelData;
using OrvennaCore::IScopeManager;
using OrvennaCore::ISoloable;

// Entry order fills a new record; a recall runs it from the last row up.
auto inputChannelFields()
{
    // Each row names its scope test, the channel side, the record side and the field's text key.
    // The gain row also takes the record's faderCrossfade getter, so its fade time comes from the
    // record and not from the channel. This matters because a recall, going upwards, reaches gain
    // before the faderCrossfade row has set the channel's crossfade time. In the same upward order
    // stereoMode comes first, then name, mute and gangId, and the automixer weight comes last, so
    // moving a row changes the order of recall as well as that of storing.
    return std::make_tuple(
        LoaderPropertyMapping{&IScopeManager::isChannelAutomixInScope, &IInputChannel::automixWeightProperty,
                              &IInputChannelData::setAutomixerWeight, &IInputChannelData::automixerWeight,
                              "automixerWeight"},
        LoaderPropertyMapping{&IScopeManager::isChannelAutomixInScope, &IInputChannel::automixModeProperty,
                              &IInputChannelData::setAutomixerMode, &IInputChannelData::automixerMode,
                              "automixerMode"},
        LoaderPropertyMapping{&IScopeManager::isEqDynamicsOrderInScope,
                              &IAudioChannel::eqDynamicsOrderProperty, &IInputChannelData::setEqDynamicsOrder,
                              &IInputChannelData::eqDynamicsOrder, "eqDynamicsOrder"},
        LoaderPropertyMapping{&IScopeManager::isInputChannelInScope, &IChannel::crossfadeTimeProperty,
                              &IInputChannelData::setFaderCrossfade, &IInputChannelData::faderCrossfade,
                              "faderCrossfade"},
        LoaderCrossfadePropertyMapping{&IScopeManager::isChannelGainInScope, &IChannel::faderGainProperty,
                                       &IInputChannelData::setGain, &IInputChannelData::gain,
                                       &IInputChannelData::faderCrossfade, "gain"},
        ScopedLoaderFunctionMapping{&IScopeManager::isSoloTargetBusInScope, &ISoloable::soloTargetBusChanged,
                                    &ISoloable::setSoloTargetBus, &ISoloable::soloTargetBus,
                                    &IInputChannelData::setSoloTargetBus, &IInputChannelData::soloTargetBus,
                                    "soloTargetBus"},
        ScopedLoaderFunctionMapping{&IScopeManager::isChannelGangInScope, &IGangableChannel::gangIdChanged,
                                    &IGangableChannel::setGangId, &IGangableChannel::gangId,
                                    &IInputChannelData::setGangId, &IInputChannelData::gangId, "gangId"},
        ScopedLoaderFunctionMapping{&IScopeManager::isChannelMuteInScope, &IChannel::mutedChanged,
                                    &IChannel::setMuted, &ICopyableChannel::muted,
                                    &IInputChannelData::setMute, &IInputChannelData::mute, "mute"},
        ScopedLoaderFunctionMapping{&IScopeManager::isChannelNameInScope, &IChannel::nameChanged,
                                    &IChannel::setName, &ICopyableChannel::name, &IInputChannelData::setName,
                                    &IInputChannelData::name, "name"},
        LoaderPropertyMapping{&IScopeManager::isChannelStereoInScope, &IChannel::stereoModeProperty,
                              &IInputChannelData::setStereoMode, &IInputChannelData::stereoMode,
                              "stereoMode"});
}

} // namespace

// The field table and the scope and crossfade managers go to the base, which is built before the
// members, so both pointers are moved away there and not kept here. The block loaders are later
// called without a null check and must all be set. The gang manager alone may be null, in which
// case no gang is joined.
InputChannelDataLoader::InputChannelDataLoader(
    std::shared_ptr<Repository> repository, std::shared_ptr<IDataLoader<OrvennaCore::IInput>> inputLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IValvix>> valvixLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IOutput>> outputLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IEqualiser>> equaliserLoader,
    std::shared_ptr<IDataLoader<IPanner>> pannerLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IChannelBusSend>> busSendLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IMultiBandDynamics>> multiBandDynamicsLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IKeyedDynamics>> keyedDynamicsLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IInsert>> insertLoader,
    std::shared_ptr<OrvennaCore::IGangManager> gangManager,
    std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
    std::shared_ptr<ICrossfadeManager> crossfadeManager)
    : DataLoader(std::move(repository), makeDataLoaderParts<IInputChannel, IInputChannelData>(
                                            std::move(scopeManager), std::move(crossfadeManager),
                                            &IScopeManager::isInputChannelInScope, inputChannelFields())),
      m_inputLoader(std::move(inputLoader)), m_valvixLoader(std::move(valvixLoader)),
      m_outputLoader(std::move(outputLoader)), m_equaliserLoader(std::move(equaliserLoader)),
      m_pannerLoader(std::move(pannerLoader)), m_busSendLoader(std::move(busSendLoader)),
      m_multiBandDynamicsLoader(std::move(multiBandDynamicsLoader)),
      m_keyedDynamicsLoader(std::move(keyedDynamicsLoader)), m_insertLoader(std::move(insertLoader)),
      m_gangManager(std::move(gangManager))
{}

void InputChannelDataLoader::entityLoaded(OrvennaCore::IInputChannel *channel, bool,
                                          const DataLoadContext &context)
{
    // A gang id of 0 means the channel belongs to no gang. For another id the lookup can still
    // give an expired gang, and the channel may lack a gang controller; either way the join is
    // skipped and the load goes on with the blocks.
    if (const quint64 gangId = channel->gangId(); gangId != 0 && m_gangManager) {
        const auto gang = m_gangManager->channelGang(gangId);
        if (!gang.expired() && channel->gangController())
            channel->gangController()->joinGang(gang);
    }
    // The channel has already joined its gang when its block values start to arrive.
    m_inputLoader->load(channel->input(), context);
    m_valvixLoader->load(channel->valvix(), context);
    m_outputLoader->load(channel->output(), context);
    m_equaliserLoader->load(channel->equaliser(), context);
    m_pannerLoader->load(channel->panner(), context);
    // One insert loader serves all three inserts, with a separate call for each.
    m_insertLoader->load(channel->preInsert(), context);
    m_insertLoader->load(channel->postInsert(), context);
    m_insertLoader->load(channel->recordingInsert(), context);
    m_multiBandDynamicsLoader->load(channel->multiBandDynamics(), context);
    m_keyedDynamicsLoader->load(channel->keyedDynamics(), context);
    // A channel without bus sends leaves here, so a step meant for every input channel has to go
    // above this check.
    const OrvennaCore::IChannelBusSends *sends = channel->busSends();
    if (!sends)
        return;
    // The index is narrowed to quint16 for the lookup, so the count must not exceed 65536; index
    // 65536 would wrap to 0 and load the first send again.
    for (int index = 0; index < sends->sendCount(); ++index)
        m_busSendLoader->load(sends->sendAt(quint16(index)), context);
}

} // namespace Orvenna::Core
