/*
 * Loads a solo channel from the top down. The field table recalls what the channel itself holds,
 * such as gain, mute and name, through the DataLoader base; entityLoaded then passes each of the
 * channel's blocks to the loader for that block type. The context travels unchanged from the
 * channel to its blocks, so they all load for the same snapshot id.
 */
#include "recall/loaders/SoloChannelDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IAudioChannel;
using OrvennaCore::IChannel;
using OrvennaCore::IScopeManager;
using OrvennaCore::ISoloChannel;
using OrvennaCore::ISoloChannelData;

// Only the first load's recall of every field reaches these rows; the predicates are never
// asked for a channel bound to its session record alone.
auto soloChannelFields()
{
    // Read upward, the recall sets stereoMode, name, mute, preFaderListenEnabled and soloMode,
    // then gain, and eqDynamicsOrder last. Gain is a plain property row here: unlike the row from
    // ChannelFieldRows::gain it names no crossfade time, and this table has no faderCrossfade row.
    // The getters for mute and name are taken from ICopyableChannel, while their signals and
    // setters come from IChannel.
    return std::make_tuple(
        LoaderPropertyMapping{&IScopeManager::isEqDynamicsOrderInScope,
                              &IAudioChannel::eqDynamicsOrderProperty, &ISoloChannelData::setEqDynamicsOrder,
                              &ISoloChannelData::eqDynamicsOrder, "eqDynamicsOrder"},
        LoaderPropertyMapping{&IScopeManager::isSoloChannelInScope, &IChannel::faderGainProperty,
                              &ISoloChannelData::setGain, &ISoloChannelData::gain, "gain"},
        LoaderFunctionMapping{&ISoloChannel::soloModeChanged, &ISoloChannel::setSoloMode,
                              &ISoloChannel::soloMode, &ISoloChannelData::setSoloMode,
                              &ISoloChannelData::soloMode, "soloMode"},
        LoaderFunctionMapping{&ISoloChannel::preFaderListenEnabledChanged,
                              &ISoloChannel::setPreFaderListenEnabled, &ISoloChannel::preFaderListenEnabled,
                              &ISoloChannelData::setPreFaderListenEnabled,
                              &ISoloChannelData::preFaderListenEnabled, "preFaderListenEnabled"},
        LoaderFunctionMapping{&IChannel::mutedChanged, &IChannel::setMuted, &ICopyableChannel::muted,
                              &ISoloChannelData::setMute, &ISoloChannelData::mute, "mute"},
        LoaderFunctionMapping{&IChannel::nameChanged, &IChannel::setName, &ICopyableChannel::name,
                              &ISoloChannelData::setName, &ISoloChannelData::name, "name"},
        LoaderPropertyMapping{&IScopeManager::isChannelStereoInScope, &IChannel::stereoModeProperty,
                              &ISoloChannelData::setStereoMode, &ISoloChannelData::stereoMode, "stereoMode"});
}

} // namespace

// The scope manager goes to the base alone; the block loaders arrive already built and are just
// kept for entityLoaded. The base is initialised first, then the members in the order the header
// declares them, which this list follows.
SoloChannelDataLoader::SoloChannelDataLoader(
    std::shared_ptr<Repository> repository, std::shared_ptr<IDataLoader<OrvennaCore::IInput>> inputLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IOutput>> outputLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IEqualiser>> equaliserLoader,
    std::shared_ptr<IDataLoader<IPanner>> pannerLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IMultiBandDynamics>> multiBandDynamicsLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IKeyedDynamics>> keyedDynamicsLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::IInsert>> insertLoader,
    std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository), makeDataLoaderParts<ISoloChannel, ISoloChannelData>(
                                            std::move(scopeManager), nullptr,
                                            &IScopeManager::isSoloChannelInScope, soloChannelFields())),
      m_inputLoader(std::move(inputLoader)), m_outputLoader(std::move(outputLoader)),
      m_equaliserLoader(std::move(equaliserLoader)), m_pannerLoader(std::move(pannerLoader)),
      m_multiBandDynamicsLoader(std::move(multiBandDynamicsLoader)),
      m_keyedDynamicsLoader(std::move(keyedDynamicsLoader)), m_insertLoader(std::move(insertLoader))
{}

// The flag for an attached session record is left unnamed because it makes no difference here: the
// blocks are loaded after a first load and after a later one alike.
void SoloChannelDataLoader::entityLoaded(OrvennaCore::ISoloChannel *channel, bool,
                                         const DataLoadContext &context)
{
    // The loader pointers are used without a null check, so each of them must have been supplied
    // to the constructor.
    m_inputLoader->load(channel->input(), context);
    m_outputLoader->load(channel->output(), context);
    m_equaliserLoader->load(channel->equaliser(), context);
    m_pannerLoader->load(channel->panner(), context);
    // One insert loader serves both insert points; the two calls differ only in the block they
    // pass.
    m_insertLoader->load(channel->preInsert(), context);
    m_insertLoader->load(channel->postInsert(), context);
    // A MultiBandDynamicsDataLoader supplied here goes on to load the block's processors and
    // passband, so this call reaches a level deeper than the channel's own blocks.
    m_multiBandDynamicsLoader->load(channel->multiBandDynamics(), context);
    m_keyedDynamicsLoader->load(channel->keyedDynamics(), context);
}

} // namespace Orvenna::Core
