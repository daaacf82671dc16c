#pragma once

#include "model/io/IIODevice.h"

namespace OrvennaCore {

class IReceiverSocket;
class ISenderSocket;

// A device of the internal port: the factories hand it the internal sockets it holds.
class IInternalIODevice : public IIODevice
{
    Q_OBJECT
public:
    using IIODevice::IIODevice;

    // Each socket is held once; null ones are ignored.
    virtual void addReceiverSocket(const std::shared_ptr<IReceiverSocket> &socket) = 0;
    virtual void addSenderSocket(const std::shared_ptr<ISenderSocket> &socket) = 0;
};

} // namespace OrvennaCore
