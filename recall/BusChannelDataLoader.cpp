#include "BusChannelDataLoader.h"

#include "LoaderMappings.h"

#include "assembly/ICrossfadeManager.h"
#include "assembly/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IAudioChannel;
using OrvennaCore::IBusChannel;
using OrvennaCore::IBusChannelData;
using OrvennaCore::IChannel;
using OrvennaCore::IGangableChannel;
using OrvennaCore::IScopeManager;
using OrvennaCore::ISoloable;

// Entry order fills a new record; a recall runs it from the last row up.
auto busChannelFields()
{
    return std::make_tuple(
        LoaderPropertyMapping{&IScopeManager::isEqDynamicsOrderInScope,
                              &IAudioChannel::eqDynamicsOrderProperty, &IBusChannelData::setEqDynamicsOrder,
                              &IBusChannelData::eqDynamicsOrder, "eqDynamicsOrder"},
        LoaderPropertyMapping{&IScopeManager::isBusChannelInScope, &IChannel::crossfadeTimeProperty,
                              &IBusChannelData::setFaderCrossfade, &IBusChannelData::faderCrossfade,
                              "faderCrossfade"},
        LoaderCrossfadePropertyMapping{&IScopeManager::isChannelGainInScope, &IChannel::faderGainProperty,
                                       &IBusChannelData::setGain, &IBusChannelData::gain,
                                       &IBusChannelData::faderCrossfade, "gain"},
        ScopedLoaderFunctionMapping{&IScopeManager::isSoloTargetBusInScope, &ISoloable::soloTargetBusChanged,
                                    &ISoloable::setSoloTargetBus, &ISoloable::soloTargetBus,
                                    &IBusChannelData::setSoloTargetBus, &IBusChannelData::soloTargetBus,
                                    "soloTargetBus"},
        LoaderPropertyMapping{&IScopeManager::isBusModeInScope, &IBusChannel::busModeProperty,
                              &IBusChannelData::setBusMode, &IBusChannelData::busMode, "busMode"},
        ScopedLoaderFunctionMapping{&IScopeManager::isChannelGangInScope, &IGangableChannel::gangIdChanged,
                                    &IGangableChannel::setGangId, &IGangableChannel::gangId,
                                    &IBusChannelData::setGangId, &IBusChannelData::gangId, "gangId"},
        ScopedLoaderFunctionMapping{&IScopeManager::isChannelMuteInScope, &IChannel::mutedChanged,
                                    &IChannel::setMuted, &ICopyableChannel::muted, &IBusChannelData::setMute,
                                    &IBusChannelData::mute, "mute"},
        ScopedLoaderFunctionMapping{&IScopeManager::isChannelNameInScope, &IChannel::nameChanged,
                                    &IChannel::setName, &ICopyableChannel::name, &IBusChannelData::setName,
                                    &IBusChannelData::name, "name"},
        LoaderPropertyMapping{&IScopeManager::isChannelStereoInScope, &IChannel::stereoModeProperty,
                              &IBusChannelData::setStereoMode, &IBusChannelData::stereoMode, "stereoMode"});
}

} // namespace

BusChannelDataLoader::BusChannelDataLoader(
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
    : DataLoader(std::move(repository), makeDataLoaderParts<IBusChannel, IBusChannelData>(
                                            std::move(scopeManager), std::move(crossfadeManager),
                                            &IScopeManager::isBusChannelInScope, busChannelFields())),
      m_blocks(std::move(inputLoader), std::move(valvixLoader), std::move(outputLoader),
               std::move(equaliserLoader), std::move(pannerLoader), std::move(busSendLoader),
               std::move(multiBandDynamicsLoader), std::move(keyedDynamicsLoader), std::move(insertLoader),
               std::move(gangManager))
{}

// A bus has no recording insert.
void BusChannelDataLoader::entityLoaded(OrvennaCore::IBusChannel *channel, bool,
                                        const DataLoadContext &context)
{
    m_blocks.load(channel, nullptr, context);
}

} // namespace Orvenna::Core
