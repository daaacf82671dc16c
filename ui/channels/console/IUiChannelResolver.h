#pragma once

namespace OrvennaCore {
class IChannel;
}

namespace UserInterface {

class Channel;

// The one registry that turns a core channel, or its kind and number, into its wrapper.
class IUiChannelResolver
{
public:
    virtual ~IUiChannelResolver() = default;

    // Null and listed wrappers are ignored.
    virtual void addChannel(Channel *channel) = 0;
    // Null when no wrapper matches.
    virtual Channel *channelFor(int kind, int number) const = 0;
    virtual Channel *channelForCore(const OrvennaCore::IChannel *coreChannel) const = 0;
};

} // namespace UserInterface
