/*
 * Declares the factory that turns four kinds of core channel into wrappers. Each method returns
 * the base Channel pointer, whatever subclass it built, and keeps no list of its own.
 */
#pragma once

#include "IChannelFactory.h"

#include <QObject>

#include <memory>

namespace UserInterface {

class IGroupMembersModelFactory;
class IUiChannelResolver;

// Builds channel wrappers, each a child of its core channel, and registers them with the resolver.
class ChannelFactory : public QObject, public IChannelFactory
{
    Q_OBJECT
public:
    ChannelFactory(IGroupMembersModelFactory *groupMembersModelFactory,
                   std::shared_ptr<IUiChannelResolver> resolver, QObject *parent = nullptr);

    Channel *createSoloChannel(OrvennaCore::ISoloChannel *coreChannel,
                               const QList<Channel *> &soloableChannels) override;
    Channel *createControlGroupChannel(OrvennaCore::IControlGroupChannel *coreChannel) override;
    Channel *createBusChannel(OrvennaCore::IBusChannel *coreChannel) override;
    Channel *createInputChannel(OrvennaCore::IInputChannel *coreChannel) override;

private:
    // Borrowed, so it must stay alive for as long as input or bus channels are created.
    IGroupMembersModelFactory *const m_groupMembersModelFactory;
    // Shared because control group channels are handed the resolver as well.
    const std::shared_ptr<IUiChannelResolver> m_resolver;
};

} // namespace UserInterface
