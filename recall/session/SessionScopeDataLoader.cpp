/*
 * Connects the scope objects of a session to their stored records, looked up by kind and number.
 * load goes from the global scope through the channels, which share loadChannelScope, to the
 * matrix inputs. Channel scopes receive a weak reference to their record, whereas a matrix input
 * only gets the record's flag copied.
 */
#include "recall/session/SessionScopeDataLoader.h"

#include "assembly/session/ISession.h"
#include "model/IChannelLoadScope.h"
#include "model/IGlobalScope.h"
#include "model/ILoadScope.h"
#include "model/blocks/IMatrixInput.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/repositories/IChannelScopeRepository.h"
#include "model/repositories/IScopeRepository.h"

namespace OrvennaCore {

namespace {

// Scope kinds of the stored records besides the channel types 0 to 4.
constexpr int otherChannelScopeKind = 80;
constexpr int matrixInputObjectKind = 4;

// Tolerates a null scope, so callers can pass a getter's result straight in.
void bind(IChannelLoadScope *scope, std::weak_ptr<IChannelLoadScopeData> record)
{
    if (scope)
        scope->setData(std::move(record));
}

} // namespace

SessionScopeDataLoader::SessionScopeDataLoader(std::shared_ptr<IChannelScopeRepository> channelScopes,
                                               std::shared_ptr<IScopeRepository> scopes)
    : m_channelScopes(std::move(channelScopes)), m_scopes(std::move(scopes))
{}

void SessionScopeDataLoader::load(ISession &session)
{
    if (IGlobalScope *global = session.globalScope()) {
        bind(global->inputChannelScope(), m_channelScopes->channelTypeScope(0));
        // Kinds 5 and 6 are looked up under their own numbers here, although loadChannelScope
        // files single channels of those types under 80.
        bind(global->channelKind5Scope(), m_channelScopes->channelTypeScope(5));
        bind(global->channelKind6Scope(), m_channelScopes->channelTypeScope(6));
        bind(global->matrixChannelScope(), m_channelScopes->channelTypeScope(4));
        bind(global->controlGroupChannelScope(), m_channelScopes->channelTypeScope(2));
        // The arguments are positional and not in ascending order: kind 4 comes before kind 3.
        global->setData(m_scopes->objectTypeScope(0), m_scopes->objectTypeScope(1),
                        m_scopes->objectTypeScope(4), m_scopes->objectTypeScope(3),
                        m_scopes->objectTypeScope(5), m_scopes->objectTypeScope(6),
                        m_scopes->objectTypeScope(7));
    }

    if (IBusChannel *master = session.masterChannel())
        loadChannelScope(*master);
    for (IInputChannel *channel : session.inputChannels())
        loadChannelScope(*channel);
    for (IBusChannel *channel : session.busChannels())
        loadChannelScope(*channel);
    for (IBusChannel *channel : session.matrixChannels())
        loadChannelScope(*channel);
    for (IControlGroupChannel *channel : session.controlGroupChannels())
        loadChannelScope(*channel);

    for (IMatrixInput *matrixInput : session.matrixInputs()) {
        // A matrix input without a stored record keeps the safe flag it has.
        if (const auto record =
                m_scopes->objectScope(matrixInputObjectKind, matrixInput->matrixInputNumber()).lock())
            matrixInput->setSafeEnabled(record->scopeEnabled());
    }
}

void SessionScopeDataLoader::loadChannelScope(IChannel &channel) const
{
    const int type = channel.channelType();
    // Types 0 to 4 are their own kind and the rest share one: type 2 looks up kind 2, while 5 or
    // -1 looks up kind 80. Within kind 80 only the channel number tells the records apart.
    const int kind = type >= 0 && type <= 4 ? type : otherChannelScopeKind;
    bind(channel.loadScope(), m_channelScopes->channelScope(kind, channel.channelNumber()));
}

} // namespace OrvennaCore
