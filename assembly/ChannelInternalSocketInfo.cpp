/*
 * Forwards the name changes of one channel at a time as its own nameChanged signal.
 */
#include "ChannelInternalSocketInfo.h"

#include "IScopeManager.h"

#include "model/IChannel.h"

namespace OrvennaCore {

ChannelInternalSocketInfo::ChannelInternalSocketInfo(std::shared_ptr<IScopeManager> scopeManager,
                                                     int channelType, QObject *parent)
    : IInternalSocketInfo(parent), m_scopeManager(std::move(scopeManager)), m_channelType(channelType)
{}

int ChannelInternalSocketInfo::channelType() const
{
    return m_channelType;
}

IChannel *ChannelInternalSocketInfo::channel() const
{
    // The QPointer turns null once the channel is destroyed, so callers must check the result.
    return m_channel;
}

void ChannelInternalSocketInfo::setChannel(IChannel *channel)
{
    // Without this the previous channel's renames would still be forwarded. On the first call the
    // handle is empty and nothing happens.
    QObject::disconnect(m_nameConnection);
    m_nameConnection = {};
    m_channel = channel;
    if (channel)
        m_nameConnection = connect(channel, &IChannel::nameChanged, this, &IInternalSocketInfo::nameChanged);
}

} // namespace OrvennaCore
