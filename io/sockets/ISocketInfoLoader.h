#pragma once

#include <QtGlobal>

namespace OrvennaCore {
class IReceiverSocket;
class ISenderSocket;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IPort;

// Attaches to a socket its stored socket information, creating the record when there is none.
class ISocketInfoLoader
{
public:
    virtual ~ISocketInfoLoader() = default;
    // Around the sockets of one port; the session repository has no use for them.
    virtual void portLoadStarted(IPort *port) = 0;
    virtual void portLoadFinished() = 0;
    virtual void loadReceiverSocketInfo(OrvennaCore::IReceiverSocket *socket, int portType,
                                        quint16 portNumber, int portDeviceType, int deviceType,
                                        quint16 deviceNumber, int cardType, quint16 cardNumber) = 0;
    virtual void loadSenderSocketInfo(OrvennaCore::ISenderSocket *socket, int portType, quint16 portNumber,
                                      int portDeviceType, int deviceType, quint16 deviceNumber, int cardType,
                                      quint16 cardNumber) = 0;
};

} // namespace Orvenna::Core
