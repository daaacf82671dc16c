#pragma once

#include "model/io/ISenderSocket.h"

namespace OrvennaCore {

// A sender socket whose changes may be kept from the hardware.
class IWrexaSenderSocket : public ISenderSocket
{
    Q_OBJECT
public:
    using ISenderSocket::ISenderSocket;
    virtual void setSocketControlMode(int mode) = 0;
    virtual bool forwardsToHardware() const = 0;
};

} // namespace OrvennaCore
