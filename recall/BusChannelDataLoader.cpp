/*
 * Loads bus channels by joining two parts: a table of field rows handed to the general loader, and
 * a set of block loaders for input, equaliser, sends, dynamics and the like. The rows cover the
 * channel's own values, and entityLoaded() passes the channel on to the block loaders.
 */
#include "BusChannelDataLoader.h"

#include "ChannelFieldRows.h"
#include "LoaderMappings.h"

#include "assembly/ICrossfadeManager.h"
#include "assembly/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IBusChannel;
using OrvennaCore::IBusChannelData;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up.
auto busChannelFields()
{
    namespace Rows = ChannelFieldRows;
    // The rows have different types, hence a tuple. Moving one changes both directions: a recall
    // starts with the stereo mode, then the name and mute, and ends with the equaliser and
    // dynamics order. The bus mode row is spelled out here because it uses a property of
    // IBusChannel itself.
    return std::make_tuple(Rows::eqDynamicsOrder<IBusChannelData>(),
                           Rows::crossfadeTime<IBusChannelData>(&IScopeManager::isBusChannelInScope),
                           Rows::gain<IBusChannelData>(), Rows::soloTargetBus<IBusChannelData>(),
                           LoaderPropertyMapping{&IScopeManager::isBusModeInScope,
                                                 &IBusChannel::busModeProperty, &IBusChannelData::setBusMode,
                                                 &IBusChannelData::busMode, "busMode"},
                           Rows::gangId<IBusChannelData>(), Rows::mute<IBusChannelData>(),
                           Rows::name<IBusChannelData>(&IScopeManager::isChannelNameInScope),
                           Rows::stereoMode<IBusChannelData>());
}

} // namespace

// The scope and crossfade managers are moved into the base loader's parts and the gang manager
// into the blocks, so none of these arguments may be used again in the body.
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
    // The null fills the place of the recording insert, and the flag passed in has no influence on
    // a bus.
    m_blocks.load(channel, nullptr, context);
}

} // namespace Orvenna::Core
