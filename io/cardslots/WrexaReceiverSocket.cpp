#include "io/cardslots/WrexaReceiverSocket.h"

#include "model/io/ISocketInfo.h"

namespace OrvennaCore {

WrexaReceiverSocket::WrexaReceiverSocket(
    IConsoleState *consoleState, std::shared_ptr<Orvenna::IAudioSocketController> controller,
    std::shared_ptr<Orvenna::Core::ISocketRouteController> routeController, QString address,
    int hardwareNumber, int socketType, quint16 number, std::shared_ptr<IMeter> meter, int mode,
    bool secondSlot, int dataScope)
    : ReceiverSocket(consoleState, std::move(controller), std::move(routeController), std::move(address),
                     hardwareNumber, socketType, number, std::move(meter), mode, dataScope),
      m_secondSlot(secondSlot)
{}

int WrexaReceiverSocket::socketControlMode() const
{
    const auto info = lockedSocketInfo();
    return info ? info->socketControlMode() : 0;
}

int WrexaReceiverSocket::messageType() const
{
    return m_secondSlot ? 33 : 32;
}

void WrexaReceiverSocket::setSocketControlMode(int mode)
{
    if (const auto info = lockedSocketInfo())
        info->setSocketControlMode(mode);
}

bool WrexaReceiverSocket::forwardsToHardware() const
{
    return socketControlMode() == 0;
}

} // namespace OrvennaCore
