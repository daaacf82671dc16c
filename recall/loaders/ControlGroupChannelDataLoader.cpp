/*
 * Gives DataLoader the six field rows of a control group and adds one step after a load. The rows
 * carry values between group and record, while the base decides when to fill, bind or recall them.
 * The member list is the exception: its row only leaves the list on the channel, and entityLoaded
 * then has it resolved. That row and that step ask the same scope predicate and have to stay in
 * step.
 */
#include "recall/loaders/ControlGroupChannelDataLoader.h"

#include "recall/mapping/ChannelFieldRows.h"
#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"
#include "assembly/session/ICrossfadeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IControlGroupChannel;
using OrvennaCore::IControlGroupChannelData;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up.
auto controlGroupChannelFields()
{
    namespace Rows = ChannelFieldRows;
    // A recall sets the name first, then mute, gain, crossfade time, member list and control mode,
    // so the mode is set while the new list is still unresolved.
    return std::make_tuple(
        ScopedLoaderFunctionMapping{
            &IScopeManager::isControlGroupModeInScope, &IControlGroupChannel::controlModeChanged,
            &IControlGroupChannel::setControlMode, &ICopyableControlGroupChannel::controlMode,
            &IControlGroupChannelData::setControlGroupControlMode,
            &IControlGroupChannelData::controlGroupControlMode, "controlGroupControlMode"},
        // The setter only keeps the list; entityLoaded resolves it into members.
        ScopedLoaderFunctionMapping{
            &IScopeManager::isControlGroupMembershipInScope,
            &IControlGroupChannel::controlGroupMemberDataChanged, &IControlGroupChannel::loadMembers,
            &IControlGroupChannel::serializeMembers, &IControlGroupChannelData::setControlGroupMemberIds,
            &IControlGroupChannelData::controlGroupMemberIds, "controlGroupMemberIds"},
        Rows::crossfadeTime<IControlGroupChannelData>(&IScopeManager::isControlGroupChannelInScope),
        Rows::gain<IControlGroupChannelData>(), Rows::mute<IControlGroupChannelData>(),
        Rows::name<IControlGroupChannelData>(&IScopeManager::isControlGroupNameInScope));
}

} // namespace

// The scope manager is copied into the parts and moved only into the member. The base is built
// before the members, so a move there would leave m_scopeManager null for entityLoaded.
ControlGroupChannelDataLoader::ControlGroupChannelDataLoader(
    std::shared_ptr<Repository> repository, std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
    std::shared_ptr<ICrossfadeManager> crossfadeManager,
    const IControlGroupChannelMemberResolver &memberResolver)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IControlGroupChannel, IControlGroupChannelData>(
                     scopeManager, std::move(crossfadeManager), &IScopeManager::isControlGroupChannelInScope,
                     controlGroupChannelFields())),
      m_memberResolver(&memberResolver), m_scopeManager(std::move(scopeManager))
{}

void ControlGroupChannelDataLoader::entityLoaded(OrvennaCore::IControlGroupChannel *channel,
                                                 bool sessionRecordAttached, const DataLoadContext &context)
{
    // A first load skips the scope question. With membership out of scope, the first load still
    // resolves the list, and a second load does nothing here.
    if (sessionRecordAttached || m_scopeManager->isControlGroupMembershipInScope(channel, context.snapshotId))
        channel->resolveMembers(m_memberResolver);
}

} // namespace Orvenna::Core
