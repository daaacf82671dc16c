/*
 * Finds the wrapper of a channel by a linear search over weakly held pointers, comparing kind and
 * number. Lookups by core channel are reduced to the same search, so they match by kind and number
 * too, not by object identity.
 */
#include "ui/channels/console/UiChannelResolver.h"

#include "ui/channels/channels/Channel.h"

#include "model/channels/IChannel.h"
#include "ui/UiLog.h"

#include <QDebug>

namespace UserInterface {

void UiChannelResolver::addChannel(Channel *channel)
{
    if (channel && !m_channels.contains(channel))
        m_channels.append(QPointer<Channel>(channel));
}

Channel *UiChannelResolver::channelFor(int kind, int number) const
{
    for (const QPointer<Channel> &channel : m_channels) {
        // A QPointer turns null once its channel is destroyed, so it is tested first. If two
        // wrappers match, the one added earlier wins.
        if (channel && channel->coreChannelType() == kind && channel->channelNumber() == quint16(number))
            return channel;
    }
    qCDebug(uiLog) << "Unable to find channel with type " << kind << "and number:" << number;
    return nullptr;
}

Channel *UiChannelResolver::channelForCore(const OrvennaCore::IChannel *coreChannel) const
{
    if (!coreChannel) {
        qCDebug(uiLog) << "Unable to find channel for null core channel";
        return nullptr;
    }
    return channelFor(coreChannel->channelType(), coreChannel->channelNumber());
}

} // namespace UserInterface
