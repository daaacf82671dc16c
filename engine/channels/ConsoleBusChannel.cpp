/*
 * A bus that remembers the sends feeding it and makes them post their state again when its type or
 * stereo setting changes. Those sends compute codes and gains from the bus, so the base class
 * applies the change first and the refresh follows.
 */
#include "engine/channels/ConsoleBusChannel.h"

#include "engine/channels/IBusSend.h"

namespace Orvenna::Engine {

ConsoleBusChannel::ConsoleBusChannel(EMS::IMeterList *meterList, int channelType, quint16 number,
                                     quint16 engineChannel, quint16 bussNumber, quint16 busIndex,
                                     std::shared_ptr<IEngineMessageSender> sender, QObject *parent)
    : ConsoleChannelBase<IBusMaster>(meterList, channelType, 0, number, engineChannel, bussNumber,
                                     std::move(sender), false, parent),
      m_busIndex(busIndex)
{}

quint16 ConsoleBusChannel::bussNumber(int leg) const
{
    if (leg == 0 || leg == 1)
        return quint16(channelBussNumber() + leg);
    // There is no centre leg; senders take 0xFFFF as "no buss" and skip it.
    return 0xFFFF;
}

quint16 ConsoleBusChannel::busIndex() const
{
    return m_busIndex;
}

void ConsoleBusChannel::addBusSend(std::weak_ptr<IBusSend> send)
{
    m_feedingSends.push_back(std::move(send));
}

bool ConsoleBusChannel::setChannelType(int channelType)
{
    if (!EmsChannel::setChannelType(channelType))
        return false;
    refreshFeedingSends();
    return true;
}

void ConsoleBusChannel::applyStereo()
{
    EmsChannel::applyStereo();
    refreshFeedingSends();
}

void ConsoleBusChannel::refreshFeedingSends()
{
    // The bus does not own its sends: a destroyed one fails to lock and is passed over.
    for (const auto &weak : m_feedingSends)
        if (const auto send = weak.lock())
            send->refresh();
}

} // namespace Orvenna::Engine
