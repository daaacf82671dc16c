#pragma once

#include <QList>

namespace OrvennaCore {
class IBusChannel;
class IControlGroupChannel;
class IInputChannel;
class ISoloChannel;
} // namespace OrvennaCore

namespace UserInterface {

class Channel;

// Builds the wrapper of one core channel with its blocks; the wrapper is a child of the core channel.
class IChannelFactory
{
public:
    virtual ~IChannelFactory() = default;

    // The soloable channels are the ones whose solos the solo channel lists.
    virtual Channel *createSoloChannel(OrvennaCore::ISoloChannel *coreChannel,
                                       const QList<Channel *> &soloableChannels) = 0;
    virtual Channel *createControlGroupChannel(OrvennaCore::IControlGroupChannel *coreChannel) = 0;
    // Aux, group, master and matrix channels.
    virtual Channel *createBusChannel(OrvennaCore::IBusChannel *coreChannel) = 0;
    virtual Channel *createInputChannel(OrvennaCore::IInputChannel *coreChannel) = 0;
};

} // namespace UserInterface
