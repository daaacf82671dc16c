#pragma once

class QObject;

namespace OrvennaCore {

class IBus;
class IBusMember;
class IChannelBusSend;
class IMatrixBusSend;

// Makes a bus's view of a send and adds it to the bus's members.
class IBusMemberFactory
{
public:
    virtual ~IBusMemberFactory() = default;

    virtual IBusMember *createMatrixBusMember(IMatrixBusSend *send, IBus *matrixBus, QObject *parent) = 0;
    virtual IBusMember *createBusMember(IChannelBusSend *send, IBus *bus, QObject *parent) = 0;
};

} // namespace OrvennaCore
