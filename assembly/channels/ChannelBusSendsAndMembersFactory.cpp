/*
 * Gives one channel a send to each bus in the repository's main list, and gives each bus a member
 * wrapping that send. The sends and memberships are gathered in one ChannelBusSends. Matrix buses
 * are held in another list and get nothing here.
 */
#include "assembly/channels/ChannelBusSendsAndMembersFactory.h"

#include "assembly/channels/IBusMemberFactory.h"
#include "assembly/channels/IBusRepository.h"
#include "assembly/channels/IChannelBusSendFactory.h"

#include "model/addresses/IChannelBusSendsAddressBuilder.h"
#include "model/blocks/ChannelBusSends.h"
#include "model/channels/IBus.h"

namespace OrvennaCore {

ChannelBusSendsAndMembersFactory::ChannelBusSendsAndMembersFactory(
    IChannelBusSendFactory *sendFactory, std::shared_ptr<IBusRepository> busRepository,
    std::shared_ptr<IBusMemberFactory> memberFactory)
    : m_sendFactory(sendFactory), m_busRepository(std::move(busRepository)),
      m_memberFactory(std::move(memberFactory))
{}

IChannelBusSendsAndMembers *
ChannelBusSendsAndMembersFactory::createSendsAndMembers(IChannelBusSendsAddressBuilder *builder,
                                                        IConsoleState *consoleState, quint16 channelNumber,
                                                        ChannelType channelType, QObject *parent)
{
    if (!builder)
        return nullptr;
    auto *sends = new ChannelBusSends(parent);
    // A copy: the list as it is now.
    const QVector<IBus *> buses = m_busRepository->buses();
    for (IBus *bus : buses) {
        // The send's builder follows the bus's own number, not its place in the list.
        IOscAddressBuilder *sendBuilder = builder->createBusSendBuilder(bus->busNumber());
        IChannelBusSend *send = m_sendFactory->createChannelBusSend(sendBuilder, bus, consoleState,
                                                                    channelNumber, channelType, parent);
        sends->addSend(send);
        // Needs the send made just above: the member wraps it, and createBusMember also adds that
        // member to the bus.
        sends->addMembership(m_memberFactory->createBusMember(send, bus, parent));
    }
    return sends;
}

} // namespace OrvennaCore
