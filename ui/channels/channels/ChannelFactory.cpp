/*
 * Assembles the wrapper for each kind of core channel. Every create method follows one path:
 * collect the blocks that the kind has in a ChannelBlocks, construct the wrapper with them, then
 * register it with the resolver. Audio kinds start from a shared set of eight blocks and add their
 * own, while control groups start from an empty bundle. The core channel is passed along as the
 * parent throughout, so blocks and wrapper share its lifetime and nobody deletes them by hand.
 * Soloable channels must be created before the solo channel, which takes them as a list.
 */
#include "ui/channels/channels/ChannelFactory.h"

#include "ui/channels/blocks/IDynamicsFactory.h"
#include "ui/channels/blocks/IInputFactory.h"
#include "ui/channels/blocks/IInsertFactory.h"
#include "ui/channels/blocks/IOutputFactory.h"
#include "ui/channels/blocks/IValvixFactory.h"
#include "ui/channels/channels/BusChannel.h"
#include "ui/channels/channels/ControlGroupChannel.h"
#include "ui/channels/channels/GroupMembersModel.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/channels/console/IUiChannelResolver.h"
#include "ui/channels/equalisers/IEqualiserFactory.h"
#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/Meter.h"
#include "ui/channels/scopes/ChannelScopeFactory.h"
#include "ui/channels/sends/IChannelBusSendsFactory.h"

#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "ui/io/sockets/IAudioReceiverFactory.h"

namespace UserInterface {

// The factories are stored unchecked and are not owned, so they must be non-null and stay valid as
// long as channels are created. The resolver and the scope factory are shared, and moving the
// pointers in avoids an extra reference count change.
ChannelFactory::ChannelFactory(
    IInputFactory *inputFactory, IValvixFactory *valvixFactory, IOutputFactory *outputFactory,
    IInsertFactory *insertFactory, IEqualiserFactory *equaliserFactory, IDynamicsFactory *dynamicsFactory,
    IChannelBusSendsFactory *busSendsFactory, IGroupMembersModelFactory *groupMembersModelFactory,
    std::shared_ptr<IUiChannelResolver> resolver, std::shared_ptr<IChannelScopeFactory> scopeFactory,
    IAudioReceiverFactory *audioReceiverFactory, IMeterFactory *meterFactory, QObject *parent)
    : QObject(parent), m_inputFactory(inputFactory), m_valvixFactory(valvixFactory),
      m_outputFactory(outputFactory), m_insertFactory(insertFactory), m_equaliserFactory(equaliserFactory),
      m_dynamicsFactory(dynamicsFactory), m_busSendsFactory(busSendsFactory),
      m_groupMembersModelFactory(groupMembersModelFactory), m_resolver(std::move(resolver)),
      m_scopeFactory(std::move(scopeFactory)), m_audioReceiverFactory(audioReceiverFactory),
      m_meterFactory(meterFactory)
{}

// Fills eight of the fifteen fields; the other seven stay null for the caller to set or leave. The
// core channel must not be null, as it is dereferenced at once.
ChannelBlocks ChannelFactory::commonBlocks(OrvennaCore::IAudioChannel *coreChannel) const
{
    ChannelBlocks blocks;
    blocks.input = m_inputFactory->create(coreChannel->input(), coreChannel);
    // The panner goes into the output wrapper, so ChannelBlocks has no field for it.
    blocks.output = m_outputFactory->create(coreChannel->output(), coreChannel->panner(), coreChannel);
    blocks.preInsert = m_insertFactory->create(coreChannel->preInsert(), coreChannel);
    blocks.postInsert = m_insertFactory->create(coreChannel->postInsert(), coreChannel);
    blocks.eq = m_equaliserFactory->create(coreChannel->equaliser(), coreChannel);
    blocks.multiDynamics =
        m_dynamicsFactory->createMultiDynamics(coreChannel->multiBandDynamics(), coreChannel);
    blocks.keyedDynamics = m_dynamicsFactory->createKeyedDynamics(coreChannel->keyedDynamics(), coreChannel);
    // The safes are a view of the core channel's load scope, not a block of the signal path.
    blocks.safes = m_scopeFactory->createChannelScope(coreChannel->loadScope(), coreChannel);
    return blocks;
}

// The only kind that fills all fifteen fields: eight common ones and seven set here. It needs no
// subclass, so the result is a plain Channel.
Channel *ChannelFactory::createInputChannel(OrvennaCore::IInputChannel *coreChannel)
{
    ChannelBlocks blocks = commonBlocks(coreChannel);
    blocks.valvix = m_valvixFactory->create(coreChannel->valvix(), coreChannel);
    blocks.recordingInsert = m_insertFactory->create(coreChannel->recordingInsert(), coreChannel);
    blocks.sends = m_busSendsFactory->create(coreChannel->busSends(), coreChannel);
    // An input channel has no bus members, so the model is created with null in their place.
    blocks.members = m_groupMembersModelFactory->create(nullptr, coreChannel);
    blocks.socketPropertiesScope =
        m_scopeFactory->createSocketPropertiesScope(coreChannel->receiver(), coreChannel);
    // The meter must exist first because the automixer wrapper takes it in its constructor.
    Meter *shareMeter = m_meterFactory->createMeter(coreChannel->automixerMeter(), coreChannel);
    blocks.channelAutomixer = new Orvenna::UI::ChannelAutoMixer(coreChannel, shareMeter, coreChannel);
    blocks.inputSockets = m_audioReceiverFactory->create(coreChannel->receiver(), coreChannel);
    auto *channel = new Channel(coreChannel, blocks, coreChannel);
    // Registration comes last, so the resolver receives a finished wrapper. A control group skips
    // a member that the resolver cannot find.
    m_resolver->addChannel(channel);
    return channel;
}

// Fills thirteen fields; the recording insert and the automixer stay null.
Channel *ChannelFactory::createBusChannel(OrvennaCore::IBusChannel *coreChannel)
{
    ChannelBlocks blocks = commonBlocks(coreChannel);
    blocks.valvix = m_valvixFactory->create(coreChannel->valvix(), coreChannel);
    blocks.sends = m_busSendsFactory->create(coreChannel->busSends(), coreChannel);
    blocks.members = m_groupMembersModelFactory->create(coreChannel->busMembers(), coreChannel);
    // A bus has no receiver to offer, so the scope and the input sockets are both created with
    // null. The wrappers still exist, and QML can bind to them.
    blocks.socketPropertiesScope = m_scopeFactory->createSocketPropertiesScope(nullptr, coreChannel);
    blocks.inputSockets = m_audioReceiverFactory->create(nullptr, coreChannel);
    auto *channel = new BusChannel(coreChannel, blocks, coreChannel);
    m_resolver->addChannel(channel);
    return channel;
}

// Only two of the fifteen fields are set. A control group has no audio blocks, so code that
// handles channels of mixed kinds must test the others for null.
Channel *ChannelFactory::createControlGroupChannel(OrvennaCore::IControlGroupChannel *coreChannel)
{
    ChannelBlocks blocks;
    blocks.safes = m_scopeFactory->createChannelScope(coreChannel->loadScope(), coreChannel);
    blocks.socketPropertiesScope = m_scopeFactory->createSocketPropertiesScope(nullptr, coreChannel);
    // The group gets its own share of the resolver, because it looks up members long after this
    // call returns.
    auto *channel = new ControlGroupChannel(coreChannel, m_resolver, blocks, coreChannel);
    m_resolver->addChannel(channel);
    return channel;
}

// Fills ten fields; valvix, recording insert, sends, members and automixer stay null.
Channel *ChannelFactory::createSoloChannel(OrvennaCore::ISoloChannel *coreChannel,
                                           const QList<Channel *> &soloableChannels)
{
    ChannelBlocks blocks = commonBlocks(coreChannel);
    blocks.socketPropertiesScope = m_scopeFactory->createSocketPropertiesScope(nullptr, coreChannel);
    // The alternative source is a second receiver next to the input sockets. It has no field in
    // ChannelBlocks and goes to the constructor separately.
    AudioReceiver *altSource = m_audioReceiverFactory->create(coreChannel->altSource(), coreChannel);
    blocks.inputSockets = m_audioReceiverFactory->create(nullptr, coreChannel);
    auto *channel = new SoloChannel(coreChannel, blocks, altSource, soloableChannels, coreChannel);
    // Each solo change makes the solo channel check its count again. Only the channels in this
    // list are connected, so one created later is not counted through this loop. Qt drops a
    // connection when either end is destroyed.
    for (Channel *soloable : soloableChannels)
        connect(soloable, &Channel::soloEnabledChanged, channel, &SoloChannel::checkSoloEnabledCount);
    m_resolver->addChannel(channel);
    return channel;
}

} // namespace UserInterface
