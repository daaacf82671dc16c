#pragma once

#include <QtGlobal>

namespace Orvenna::Core {

class ICopyableChannelBusSend;

// Read side of a gangable channel: its bus sends.
class ICopyableGangableChannel
{
public:
    virtual ~ICopyableGangableChannel() = default;
    virtual int sendCount() const = 0;
    // The send to that bus, or null.
    virtual const ICopyableChannelBusSend *busSendFor(ushort busNumber) const = 0;
};

} // namespace Orvenna::Core
