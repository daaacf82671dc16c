/*
 * Declares a local receiver whose number and type are set once and do not change, while its
 * message type is worked out from them on request.
 */
#pragma once

#include "io/sockets/AbstractReceiverSocket.h"

namespace OrvennaCore {

// A receiver socket of a local hardware port.
class ReceiverSocket : public AbstractReceiverSocket
{
    Q_OBJECT
public:
    ReceiverSocket(IConsoleState *consoleState, std::shared_ptr<Orvenna::IAudioSocketController> controller,
                   std::shared_ptr<Orvenna::Core::ISocketRouteController> routeController, QString address,
                   int hardwareNumber, int socketType, quint16 number, std::shared_ptr<IMeter> meter,
                   int mode, int dataScope);

    int hardwareNumber() const override;
    int socketType() const override;
    QString name() const override;
    int messageType() const override;

private:
    const int m_hardwareNumber;
    // May be 0, so read it through socketType(), which then asks the base class.
    const int m_socketType;
};

} // namespace OrvennaCore
