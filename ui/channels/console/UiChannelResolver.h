#pragma once

#include "ui/channels/console/IUiChannelResolver.h"

#include <QList>
#include <QPointer>

namespace UserInterface {

// Every channel wrapper of the run, in the order they were built; it owns none and skips the destroyed.
class UiChannelResolver : public IUiChannelResolver
{
public:
    void addChannel(Channel *channel) override;
    Channel *channelFor(int kind, int number) const override;
    Channel *channelForCore(const OrvennaCore::IChannel *coreChannel) const override;

private:
    QList<QPointer<Channel>> m_channels;
};

} // namespace UserInterface
