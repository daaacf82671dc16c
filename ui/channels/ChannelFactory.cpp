/*
 * Wraps each core channel in a view-side object of its kind, parents the wrapper to that core
 * channel and registers it with the resolver before returning it. Input and bus channels first get
 * a members model in their blocks, while control group and solo channels start with empty blocks.
 * The solo channel takes the list of channels that can be soloed, so those wrappers must exist
 * before it is built.
 */
#include "ChannelFactory.h"

#include "BusChannel.h"
#include "ControlGroupChannel.h"
#include "GroupMembersModel.h"
#include "IUiChannelResolver.h"
#include "SoloChannel.h"

#include "model/IBusChannel.h"
#include "model/IControlGroupChannel.h"
#include "model/IInputChannel.h"
#include "model/ISoloChannel.h"

namespace UserInterface {

ChannelFactory::ChannelFactory(IGroupMembersModelFactory *groupMembersModelFactory,
                               std::shared_ptr<IUiChannelResolver> resolver, QObject *parent)
    : QObject(parent), m_groupMembersModelFactory(groupMembersModelFactory), m_resolver(std::move(resolver))
{}

Channel *ChannelFactory::createInputChannel(OrvennaCore::IInputChannel *coreChannel)
{
    ChannelBlocks blocks;
    blocks.members = m_groupMembersModelFactory->create(nullptr, coreChannel);
    auto *channel = new Channel(coreChannel, blocks, coreChannel);
    m_resolver->addChannel(channel);
    return channel;
}

Channel *ChannelFactory::createBusChannel(OrvennaCore::IBusChannel *coreChannel)
{
    ChannelBlocks blocks;
    // A bus hands over its member list here, where an input channel passes null.
    blocks.members = m_groupMembersModelFactory->create(coreChannel->busMembers(), coreChannel);
    auto *channel = new BusChannel(coreChannel, blocks, coreChannel);
    m_resolver->addChannel(channel);
    return channel;
}

Channel *ChannelFactory::createControlGroupChannel(OrvennaCore::IControlGroupChannel *coreChannel)
{
    auto *channel = new ControlGroupChannel(coreChannel, m_resolver, ChannelBlocks(), coreChannel);
    m_resolver->addChannel(channel);
    return channel;
}

Channel *ChannelFactory::createSoloChannel(OrvennaCore::ISoloChannel *coreChannel,
                                           const QList<Channel *> &soloableChannels)
{
    auto *channel = new SoloChannel(coreChannel, ChannelBlocks(), nullptr, soloableChannels, coreChannel);
    // The solo channel recounts whenever one of these channels signals a solo change. A channel
    // that is not in the list at this moment is never connected here.
    for (Channel *soloable : soloableChannels)
        connect(soloable, &Channel::soloEnabledChanged, channel, &SoloChannel::checkSoloEnabledCount);
    m_resolver->addChannel(channel);
    return channel;
}

} // namespace UserInterface
