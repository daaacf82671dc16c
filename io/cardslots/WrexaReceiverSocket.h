#pragma once

#include "io/sockets/ReceiverSocket.h"

namespace OrvennaCore {

// A receiver socket of a card-slot port.
class WrexaReceiverSocket : public ReceiverSocket
{
    Q_OBJECT
public:
    WrexaReceiverSocket(IConsoleState *consoleState,
                        std::shared_ptr<Orvenna::IAudioSocketController> controller,
                        std::shared_ptr<Orvenna::Core::ISocketRouteController> routeController,
                        QString address, int hardwareNumber, int socketType, quint16 number,
                        std::shared_ptr<IMeter> meter, int mode, bool secondSlot, int dataScope);

    int socketControlMode() const override;
    int messageType() const override;
    // Stores the mode in the socket information; no signal.
    void setSocketControlMode(int mode) override;
    bool forwardsToHardware() const override;

private:
    const bool m_secondSlot;
};

} // namespace OrvennaCore
