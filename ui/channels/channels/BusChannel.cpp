/*
 * Adds bus behaviour to Channel: the strip type follows the bus mode, and edits can reach the
 * sends that feed the bus. The base constructor sets up the common relays first, and this one adds
 * the bus mode.
 */
#include "ui/channels/channels/BusChannel.h"

#include "model/channels/IBusChannel.h"
#include "ui/channels/CoreChanges.h"

namespace UserInterface {

BusChannel::BusChannel(OrvennaCore::IBusChannel *coreChannel, const ChannelBlocks &blocks, QObject *parent)
    : Channel(coreChannel, blocks, parent), m_coreBusChannel(coreChannel)
{
    auto *changes = coreChanges(this);
    // The strip type is derived from the bus mode, so a mode change has to be announced as a type
    // change.
    changes->relayAcross(coreChannel, &OrvennaCore::IBusChannel::busModeChanged, this, &Channel::typeChanged);
}

OrvennaTypes::StripType BusChannel::stripType() const
{
    // Master and matrix channels have their own core types, which the base class maps without
    // looking at the bus mode.
    if (m_coreBusChannel->channelType() != OrvennaCore::BusChannelType)
        return Channel::stripType();
    switch (m_coreBusChannel->busMode()) {
    case OrvennaCore::GroupBusMode:
        return OrvennaTypes::StripTypeGroup;
    case OrvennaCore::MasterBusMode:
        return OrvennaTypes::StripTypeMaster;
    default:
        return OrvennaTypes::StripTypeAux;
    }
}

void BusChannel::setStripType(OrvennaTypes::StripType type)
{
    if (m_coreBusChannel->channelType() != OrvennaCore::BusChannelType)
        return;
    if (type == OrvennaTypes::StripTypeAux)
        m_coreBusChannel->setBusMode(OrvennaCore::AuxBusMode);
    else if (type == OrvennaTypes::StripTypeGroup)
        m_coreBusChannel->setBusMode(OrvennaCore::GroupBusMode);
    m_coreBusChannel->resetMembers();
}

ushort BusChannel::busId() const
{
    return m_coreBusChannel->busNumber();
}

void BusChannel::setAllSendPositions(OrvennaTypes::SendPosition position)
{
    if (position < OrvennaTypes::Bus_PostFade || position > OrvennaTypes::Bus_PreMute)
        return;
    // The cast relies on both enums using the same numbers for the positions accepted above.
    m_coreBusChannel->setMembersPosition(OrvennaCore::ChannelBusSendPosition(position));
}

} // namespace UserInterface
