/*
 * Connects a bus channel's own values to its stored record and leaves the rest of the channel to a
 * ChannelBlockLoaders set. The field table goes to the DataLoader base; entityLoaded then runs the
 * shared steps for gang, blocks and sends.
 */
#include "recall/loaders/BusChannelDataLoader.h"

#include "recall/mapping/ChannelFieldRows.h"
#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"
#include "assembly/session/ICrossfadeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IBusChannel;
using OrvennaCore::IBusChannelData;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up.
auto busChannelFields()
{
    namespace Rows = ChannelFieldRows;
    // The Rows helpers take the record type as a template argument, and only busMode is spelled
    // out here. Running upwards, a recall sets the bus mode before the solo target bus, the gain
    // and the crossfade time.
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

// The scope and crossfade managers are moved into the base; only the block loaders are kept here.
BusChannelDataLoader::BusChannelDataLoader(std::shared_ptr<Repository> repository, ChannelBlockLoaders blocks,
                                           std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                                           std::shared_ptr<ICrossfadeManager> crossfadeManager)
    : DataLoader(std::move(repository), makeDataLoaderParts<IBusChannel, IBusChannelData>(
                                            std::move(scopeManager), std::move(crossfadeManager),
                                            &IScopeManager::isBusChannelInScope, busChannelFields())),
      m_blocks(std::move(blocks))
{}

// A bus has no recording insert.
void BusChannelDataLoader::entityLoaded(OrvennaCore::IBusChannel *channel, bool,
                                        const DataLoadContext &context)
{
    // The null makes the shared steps skip the recording insert; the session flag is not used.
    m_blocks.load(channel, nullptr, context);
}

} // namespace Orvenna::Core
