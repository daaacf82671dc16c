/*
 * Stores the channel's own fields, from automix settings to stereo mode, and then starts the
 * loading of its blocks. Most rows come from ChannelFieldRows, given the input channel record
 * type; the two automix rows are written out here. The constructor hands the table and the
 * crossfade manager to the DataLoader base, and entityLoaded passes control to the block loaders.
 */
#include "recall/loaders/InputChannelDataLoader.h"

#include "recall/mapping/ChannelFieldRows.h"
#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"
#include "assembly/session/ICrossfadeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IInputChannel;
using OrvennaCore::IInputChannelData;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up.
auto inputChannelFields()
{
    namespace Rows = ChannelFieldRows;
    // Read upwards for a recall: stereo mode, name, mute, gang id and so on, ending with the
    // automix mode and then its weight. Moving a row changes both this order and the order in
    // which a new record is filled. The two automix rows share one scope, so they are recalled or
    // left alone together, and the name has a separate one.
    return std::make_tuple(
        LoaderPropertyMapping{&IScopeManager::isChannelAutomixInScope, &IInputChannel::automixWeightProperty,
                              &IInputChannelData::setAutomixerWeight, &IInputChannelData::automixerWeight,
                              "automixerWeight"},
        LoaderPropertyMapping{&IScopeManager::isChannelAutomixInScope, &IInputChannel::automixModeProperty,
                              &IInputChannelData::setAutomixerMode, &IInputChannelData::automixerMode,
                              "automixerMode"},
        Rows::eqDynamicsOrder<IInputChannelData>(),
        Rows::crossfadeTime<IInputChannelData>(&IScopeManager::isInputChannelInScope),
        Rows::gain<IInputChannelData>(), Rows::soloTargetBus<IInputChannelData>(),
        Rows::gangId<IInputChannelData>(), Rows::mute<IInputChannelData>(),
        Rows::name<IInputChannelData>(&IScopeManager::isChannelNameInScope),
        Rows::stereoMode<IInputChannelData>());
}

} // namespace

// Here the crossfade manager is passed on to the base, where the block loaders in this folder pass
// nullptr.
InputChannelDataLoader::InputChannelDataLoader(std::shared_ptr<Repository> repository,
                                               ChannelBlockLoaders blocks,
                                               std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                                               std::shared_ptr<ICrossfadeManager> crossfadeManager)
    : DataLoader(std::move(repository), makeDataLoaderParts<IInputChannel, IInputChannelData>(
                                            std::move(scopeManager), std::move(crossfadeManager),
                                            &IScopeManager::isInputChannelInScope, inputChannelFields())),
      m_blocks(std::move(blocks))
{}

void InputChannelDataLoader::entityLoaded(OrvennaCore::IInputChannel *channel, bool,
                                          const DataLoadContext &context)
{
    // The recording insert is fetched here and passed as a separate argument alongside the
    // channel.
    m_blocks.load(channel, channel->recordingInsert(), context);
}

} // namespace Orvenna::Core
