#include "io/cardslots/WrexaSenderSocket.h"

#include "model/io/HardwareSocket.h"
#include "model/io/ISocketInfo.h"

namespace OrvennaCore {

WrexaSenderSocket::WrexaSenderSocket(IConsoleState *consoleState,
                                     std::shared_ptr<Orvenna::IAudioSocketController> controller,
                                     QString address, int hardwareNumber, int socketType, quint16 number,
                                     std::shared_ptr<IMeter> meter, int mode, bool secondSlot, int dataScope)
    : SenderSocket(consoleState, std::move(controller), std::move(address), hardwareNumber, socketType,
                   number, std::move(meter), mode, dataScope),
      m_secondSlot(secondSlot)
{}

int WrexaSenderSocket::socketControlMode() const
{
    const auto info = lockedSocketInfo();
    return info ? info->socketControlMode() : 0;
}

uchar WrexaSenderSocket::messageSubIndex() const
{
    const auto hardware = m_hardwareSocket.lock();
    return hardware ? hardware->mode() : 0;
}

int WrexaSenderSocket::messageType() const
{
    return m_secondSlot ? 33 : 32;
}

bool WrexaSenderSocket::hardwarePresent() const
{
    return !m_hardwareSocket.expired();
}

bool WrexaSenderSocket::hasPadProperty() const
{
    if (socketType() != 12)
        return false;
    switch (deviceType()) {
    case 14:
    case 15:
    case 20:
    case 29:
    case 30:
    case 31:
        return true;
    default:
        return false;
    }
}

void WrexaSenderSocket::setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket)
{
    const auto current = m_hardwareSocket.lock();
    const auto given = socket.lock();
    if (current && current == given)
        return;
    if (current)
        current->disconnect(this);
    m_hardwareSocket = socket;
    if (!given)
        return;
    reannounceProperties();
    emit enabledChanged();
    connect(given.get(), &Orvenna::Core::HardwareSocket::socketGainChanged, this,
            &WrexaSenderSocket::receiveGainFromWrexaCard);
    connect(given.get(), &Orvenna::Core::HardwareSocket::socketPhantomPowerChanged, this,
            &WrexaSenderSocket::receivePhantomFromWrexaCard);
    connect(given.get(), &Orvenna::Core::HardwareSocket::socketInputPadChanged, this,
            &WrexaSenderSocket::receiveInputPadFromWrexaCard);
}

void WrexaSenderSocket::setSocketControlMode(int mode)
{
    const auto info = lockedSocketInfo();
    if (!info || info->socketControlMode() == mode)
        return;
    info->setSocketControlMode(mode);
    emit socketControlModeChanged();
}

bool WrexaSenderSocket::forwardsToHardware() const
{
    return !m_hardwareSocket.expired() && socketControlMode() == 0;
}

void WrexaSenderSocket::receiveGainFromWrexaCard(float gain)
{
    applyGain(gain, false, consoleApplyingInitialDefaults());
}

void WrexaSenderSocket::receivePhantomFromWrexaCard(bool phantomOn)
{
    applyPhantomPower(phantomOn, consoleApplyingInitialDefaults());
}

void WrexaSenderSocket::receiveInputPadFromWrexaCard(bool padOn)
{
    if (hasPadProperty())
        applyPad(padOn, consoleApplyingInitialDefaults());
    else if (socketType() == 12 && deviceType() == 19)
        applyMicSwitch(padOn, consoleApplyingInitialDefaults());
}

} // namespace OrvennaCore
