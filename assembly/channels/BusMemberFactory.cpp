/*
 * Wraps a bus send in a member, relays the send's signals through it and adds it to the bus.
 * Matrix and channel sends follow the same order: check, create, connect, add.
 */
#include "assembly/channels/BusMemberFactory.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/channels/BusMember.h"
#include "model/channels/IBus.h"
#include "model/channels/MatrixBusMember.h"

namespace OrvennaCore {

IBusMember *BusMemberFactory::createMatrixBusMember(IMatrixBusSend *send, IBus *matrixBus, QObject *parent)
{
    if (!send || !matrixBus)
        return nullptr;
    auto *member = new MatrixBusMember(send, parent);
    // Signal to signal: the send's change is re-emitted by the member, and Qt drops the link when
    // either object is destroyed.
    QObject::connect(send, &IMatrixBusSend::enabledChanged, member, &IBusMember::enabledChanged);
    QObject::connect(send, &IMatrixBusSend::gainChanged, member, &IBusMember::gainChanged);
    matrixBus->addMember(member);
    return member;
}

IBusMember *BusMemberFactory::createBusMember(IChannelBusSend *send, IBus *bus, QObject *parent)
{
    if (!send || !bus)
        return nullptr;
    auto *member = new BusMember(send, parent);
    QObject::connect(send, &IChannelBusSend::busSendPositionChanged, member,
                     &IBusMember::memberPositionChanged);
    QObject::connect(send, &IChannelBusSend::enabledChanged, member, &IBusMember::enabledChanged);
    // The send's change of gain is not passed on; the member tells its new gain.
    QObject::connect(send, &IChannelBusSend::gainChanged, member,
                     [member](float gain, float) { emit member->gainChanged(gain); });
    // Added after connecting, so the bus never holds a member that misses the send's changes.
    bus->addMember(member);
    return member;
}

} // namespace OrvennaCore
