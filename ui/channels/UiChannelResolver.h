#pragma once

#include "IUiChannelResolver.h"

#include <QList>

namespace UserInterface {

// Every channel wrapper of the run, in the order they were built; it owns none.
class UiChannelResolver : public IUiChannelResolver
{
public:
    void addChannel(Channel *channel) override;
    Channel *channelFor(int kind, int number) const override;
    Channel *channelForCore(const OrvennaCore::IChannel *coreChannel) const override;

private:
    QList<Channel *> m_channels;
};

} // namespace UserInterface
