/*
 * Declares the factory for bus members; both methods return null if the send or the bus is
 * missing.
 */
#pragma once

#include "assembly/channels/IBusMemberFactory.h"

namespace OrvennaCore {

class BusMemberFactory : public IBusMemberFactory
{
public:
    IBusMember *createMatrixBusMember(IMatrixBusSend *send, IBus *matrixBus, QObject *parent) override;
    IBusMember *createBusMember(IChannelBusSend *send, IBus *bus, QObject *parent) override;
};

} // namespace OrvennaCore
