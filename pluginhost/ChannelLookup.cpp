/*
 * Turns a channel type and number, as a plug-in gives them, into the session object they stand
 * for. The public lookups are built on audioChannel: anyChannel adds control groups and solo
 * channels to it, and the others take its result and narrow it or step into the channel's sends,
 * equaliser or multiband dynamics. Nothing is cached, so each call walks the session's lists
 * again. A missing session, channel or block gives null, which callers have to check.
 */
#include "pluginhost/ChannelLookup.h"

#include "assembly/session/ISession.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IChannelBusSends.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"

#include <type_traits>

namespace Orvenna::Core {

namespace {

// The first match wins, and null means that no channel has the number. The decay makes the return
// type a plain pointer instead of a reference into the list, which may be a temporary. Entries
// must not be null.
template <typename List>
auto firstNumbered(const List &channels, ushort number) -> std::decay_t<decltype(*channels.begin())>
{
    for (auto *channel : channels) {
        if (channel->channelNumber() == number)
            return channel;
    }
    return nullptr;
}

// A null mode accepts a bus in any mode. With a mode given, a bus that has the right number but
// another mode is passed over and the search goes on.
OrvennaCore::IBusChannel *busInMode(const OrvennaCore::ISession::BusChannels &buses, ushort number,
                                    const OrvennaCore::BusMode *mode)
{
    for (auto *bus : buses) {
        if (bus->channelNumber() == number && (!mode || bus->busMode() == *mode))
            return bus;
    }
    return nullptr;
}

} // namespace

// A null session is accepted; every lookup then returns null.
ChannelLookup::ChannelLookup(OrvennaCore::ISession *session) : m_session(session) {}

OrvennaCore::IAudioChannel *ChannelLookup::audioChannel(InterfaceChannelType type, ushort number) const
{
    if (!m_session)
        return nullptr;
    auto *master = m_session->masterChannel();
    // Gives the master only if it exists and carries the requested number, so asking for the
    // master with another number yields null.
    auto masterNumbered = [&]() -> OrvennaCore::IAudioChannel * {
        return master && master->channelNumber() == number ? master : nullptr;
    };
    const OrvennaCore::BusMode aux = OrvennaCore::AuxBusMode;
    const OrvennaCore::BusMode group = OrvennaCore::GroupBusMode;
    switch (type) {
    case InterfaceChannelType::Input:
        return firstNumbered(m_session->inputChannels(), number);
    case InterfaceChannelType::Bus:
        // A real bus hides a master with the same number. If the buses were 1 to 8 and the master
        // 9, Bus 9 would find no bus and fall through to the master.
        if (auto *bus = busInMode(m_session->busChannels(), number, nullptr))
            return bus;
        return masterNumbered();
    case InterfaceChannelType::Master:
        return masterNumbered();
    case InterfaceChannelType::Matrix:
        return firstNumbered(m_session->matrixChannels(), number);
    case InterfaceChannelType::Aux:
        // Unlike Bus and Group, Aux has no fallback to the master.
        return busInMode(m_session->busChannels(), number, &aux);
    case InterfaceChannelType::Group:
        // An aux bus with this number does not count here; the master is then tried under the same
        // number.
        if (auto *bus = busInMode(m_session->busChannels(), number, &group))
            return bus;
        return masterNumbered();
    default:
        // Control groups and solo channels end up here, which is why anyChannel handles them
        // before calling this method.
        return nullptr;
    }
}

OrvennaCore::IChannel *ChannelLookup::anyChannel(InterfaceChannelType type, ushort number) const
{
    if (!m_session)
        return nullptr;
    if (type == InterfaceChannelType::ControlGroup)
        return firstNumbered(m_session->controlGroupChannels(), number);
    if (type == InterfaceChannelType::Solo)
        return firstNumbered(m_session->soloChannels(), number);
    return audioChannel(type, number);
}

OrvennaCore::IInputChannel *ChannelLookup::inputChannel(InterfaceChannelType type, ushort number) const
{
    // The cast gives null both when nothing was found and when the channel found is not an input.
    return dynamic_cast<OrvennaCore::IInputChannel *>(audioChannel(type, number));
}

OrvennaCore::IChannelBusSend *ChannelLookup::busSend(InterfaceChannelType type, ushort number,
                                                     ushort busNumber) const
{
    // Bus sends are reached through IGangableChannel, so an audio channel that does not implement
    // it has none to offer and gives null.
    auto *channel = dynamic_cast<OrvennaCore::IGangableChannel *>(audioChannel(type, number));
    if (!channel || !channel->busSends())
        return nullptr;
    for (auto *send : channel->busSends()->sends()) {
        // Matches the send's own bus number, not its position in the list, and skips empty
        // entries.
        if (send && send->busNumber() == busNumber)
            return send;
    }
    return nullptr;
}

OrvennaCore::IEqualiserBand *ChannelLookup::equaliserBand(InterfaceChannelType type, ushort number,
                                                          ushort band) const
{
    auto *channel = audioChannel(type, number);
    auto *equaliser = channel ? channel->equaliser() : nullptr;
    // The band number is handed to the equaliser as it came; no range is checked here.
    return equaliser ? equaliser->band(band) : nullptr;
}

OrvennaCore::IDynamicsProcessor *ChannelLookup::multibandProcessor(InterfaceChannelType type, ushort number,
                                                                   ushort processorNumber) const
{
    auto *channel = audioChannel(type, number);
    auto *dynamics = channel ? channel->multiBandDynamics() : nullptr;
    if (!dynamics)
        return nullptr;
    // The processor is chosen by its bandIndex, not by its place among the three.
    // CommunicationBridge reports multiband changes under the same index, so a number from a
    // callback can be used here.
    for (auto *processor :
         {dynamics->firstProcessor(), dynamics->secondProcessor(), dynamics->thirdProcessor()}) {
        if (processor && processor->bandIndex() == processorNumber)
            return processor;
    }
    return nullptr;
}

} // namespace Orvenna::Core
