/*
 * Declares the factory that turns core channels into the wrappers QML works with. It holds one
 * specialised factory per block type and keeps no list of what it has built: ownership goes to the
 * core channel and look-up to the resolver. The create methods return the wrapper as a plain
 * Channel pointer, whatever subclass stands behind it.
 */
#pragma once

#include "ui/channels/channels/IChannelFactory.h"

#include <QObject>

#include <memory>

namespace OrvennaCore {
// Needed only by the private helper, which accepts every core channel that has audio blocks.
class IAudioChannel;
}

namespace UserInterface {

class IAudioReceiverFactory;
class IChannelBusSendsFactory;
class IChannelScopeFactory;
class IDynamicsFactory;
class IEqualiserFactory;
class IGroupMembersModelFactory;
class IInputFactory;
class IInsertFactory;
class IMeterFactory;
class IOutputFactory;
class IUiChannelResolver;
class IValvixFactory;

// Builds channel wrappers with their blocks, each a child of its core channel, and registers
// them with the resolver.
class ChannelFactory : public QObject, public IChannelFactory
{
    Q_OBJECT
public:
    ChannelFactory(IInputFactory *inputFactory, IValvixFactory *valvixFactory, IOutputFactory *outputFactory,
                   IInsertFactory *insertFactory, IEqualiserFactory *equaliserFactory,
                   IDynamicsFactory *dynamicsFactory, IChannelBusSendsFactory *busSendsFactory,
                   IGroupMembersModelFactory *groupMembersModelFactory,
                   std::shared_ptr<IUiChannelResolver> resolver,
                   std::shared_ptr<IChannelScopeFactory> scopeFactory,
                   IAudioReceiverFactory *audioReceiverFactory, IMeterFactory *meterFactory,
                   QObject *parent = nullptr);

    // The list must already hold the finished wrappers, since their solo signals are connected
    // during this call.
    Channel *createSoloChannel(OrvennaCore::ISoloChannel *coreChannel,
                               const QList<Channel *> &soloableChannels) override;
    Channel *createControlGroupChannel(OrvennaCore::IControlGroupChannel *coreChannel) override;
    // The result is a BusChannel behind the base pointer.
    Channel *createBusChannel(OrvennaCore::IBusChannel *coreChannel) override;
    Channel *createInputChannel(OrvennaCore::IInputChannel *coreChannel) override;

private:
    // Input, output with its panner, pre and post inserts, equaliser and both dynamics.
    struct ChannelBlocks commonBlocks(OrvennaCore::IAudioChannel *coreChannel) const;

    // The raw pointers are borrowed: their owner must keep these factories alive while this one is
    // in use.
    IInputFactory *const m_inputFactory;
    IValvixFactory *const m_valvixFactory;
    IOutputFactory *const m_outputFactory;
    IInsertFactory *const m_insertFactory;
    IEqualiserFactory *const m_equaliserFactory;
    IDynamicsFactory *const m_dynamicsFactory;
    IChannelBusSendsFactory *const m_busSendsFactory;
    IGroupMembersModelFactory *const m_groupMembersModelFactory;
    // Shared with every control group built here, so the resolver lives at least as long as the
    // last of them.
    const std::shared_ptr<IUiChannelResolver> m_resolver;
    const std::shared_ptr<IChannelScopeFactory> m_scopeFactory;
    IAudioReceiverFactory *const m_audioReceiverFactory;
    IMeterFactory *const m_meterFactory;
};

} // namespace UserInterface
