/*
 * Ties a channel's send to its stored record, then carries the load on to the send's pan block.
 * The field table and scope test go to the DataLoader base, while the pan loader is kept for
 * entityLoaded, which runs after the send's own values.
 */
#include "recall/loaders/ChannelBusSendDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IChannelBusSend;
using OrvennaCore::IChannelBusSendData;
using OrvennaCore::IScopeManager;

// panLinked is not bound: no load or change of the send touches it.
auto channelBusSendFields()
{
    // The first three rows are function mappings without a scope test of their own, so only the
    // position row names isBusSendInScope itself. Group mode and aux mode have separate enabled
    // values, so a recall of one does not overwrite the other; a gain is bound for aux mode only.
    return std::make_tuple(
        LoaderFunctionMapping{&IChannelBusSend::enabledInGroupModeChanged,
                              &IChannelBusSend::setEnabledInGroupMode, &IChannelBusSend::enabledInGroupMode,
                              &IChannelBusSendData::setEnabledInGroupMode,
                              &IChannelBusSendData::enabledInGroupMode, "enabledInGroupMode"},
        LoaderFunctionMapping{&IChannelBusSend::enabledInAuxModeChanged,
                              &IChannelBusSend::setEnabledInAuxMode, &IChannelBusSend::enabledInAuxMode,
                              &IChannelBusSendData::setEnabledInAuxMode,
                              &IChannelBusSendData::enabledInAuxMode, "enabledInAuxMode"},
        LoaderFunctionMapping{&IChannelBusSend::gainInAuxModeChanged, &IChannelBusSend::setGainInAuxMode,
                              &IChannelBusSend::gainInAuxMode, &IChannelBusSendData::setGainInAuxMode,
                              &IChannelBusSendData::gainInAuxMode, "gainInAuxMode"},
        LoaderPropertyMapping{&IScopeManager::isBusSendInScope, &IChannelBusSend::positionProperty,
                              &IChannelBusSendData::setSendPosition, &IChannelBusSendData::sendPosition,
                              "sendPosition"});
}

} // namespace

// The crossfade manager is null because the gain here is a plain function mapping and does not
// fade. The pan loader must not be null, as it is called without a check.
ChannelBusSendDataLoader::ChannelBusSendDataLoader(std::shared_ptr<Repository> repository,
                                                   std::shared_ptr<IDataLoader<IPanner>> panLoader,
                                                   std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository), makeDataLoaderParts<IChannelBusSend, IChannelBusSendData>(
                                            std::move(scopeManager), nullptr,
                                            &IScopeManager::isBusSendInScope, channelBusSendFields())),
      m_panLoader(std::move(panLoader))
{}

void ChannelBusSendDataLoader::entityLoaded(OrvennaCore::IChannelBusSend *send, bool,
                                            const DataLoadContext &context)
{
    // The send's pan goes through the same kind of loader as any other IPanner, within the same
    // load context.
    m_panLoader->load(send->panner(), context);
}

} // namespace Orvenna::Core
