#pragma once

#include "model/io/IReceiverSocket.h"

namespace OrvennaCore {

// A receiver socket whose changes may be kept from the hardware.
class IWrexaReceiverSocket : public IReceiverSocket
{
    Q_OBJECT
public:
    using IReceiverSocket::IReceiverSocket;
    virtual void setSocketControlMode(int mode) = 0;
    virtual bool forwardsToHardware() const = 0;
};

} // namespace OrvennaCore
