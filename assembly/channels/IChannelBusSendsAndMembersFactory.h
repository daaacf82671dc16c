#pragma once

#include "model/ModelTypes.h"

class QObject;

namespace OrvennaCore {

class IChannelBusSendsAddressBuilder;
class IChannelBusSendsAndMembers;
class IConsoleState;

class IChannelBusSendsAndMembersFactory
{
public:
    virtual ~IChannelBusSendsAndMembersFactory() = default;

    // One send and one bus membership per bus of the repository, in its order.
    virtual IChannelBusSendsAndMembers *createSendsAndMembers(IChannelBusSendsAddressBuilder *builder,
                                                              IConsoleState *consoleState,
                                                              quint16 channelNumber, ChannelType channelType,
                                                              QObject *parent) = 0;
};

} // namespace OrvennaCore
