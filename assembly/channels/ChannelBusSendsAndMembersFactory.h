/*
 * Declares the factory that ties a channel to the buses by combining a send factory, a bus
 * repository and a member factory.
 */
#pragma once

#include "assembly/channels/IChannelBusSendsAndMembersFactory.h"

#include <memory>

namespace OrvennaCore {

class IBusMemberFactory;
class IBusRepository;
class IChannelBusSendFactory;

class ChannelBusSendsAndMembersFactory : public IChannelBusSendsAndMembersFactory
{
public:
    ChannelBusSendsAndMembersFactory(IChannelBusSendFactory *sendFactory,
                                     std::shared_ptr<IBusRepository> busRepository,
                                     std::shared_ptr<IBusMemberFactory> memberFactory);

    // Null without a builder; with no buses registered the result is non-null but has nothing
    // added to it.
    IChannelBusSendsAndMembers *createSendsAndMembers(IChannelBusSendsAddressBuilder *builder,
                                                      IConsoleState *consoleState, quint16 channelNumber,
                                                      ChannelType channelType, QObject *parent) override;

private:
    // A plain pointer, not owned: the send factory must outlive this object, unlike the two shared
    // collaborators below.
    IChannelBusSendFactory *const m_sendFactory;
    const std::shared_ptr<IBusRepository> m_busRepository;
    const std::shared_ptr<IBusMemberFactory> m_memberFactory;
};

} // namespace OrvennaCore
