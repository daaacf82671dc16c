#pragma once

#include "io/sockets/SenderSocket.h"

namespace OrvennaCore {

// A sender socket of a card-slot port: live only while its hardware socket exists, and kept
// from the card while its control mode is not 0.
class WrexaSenderSocket : public SenderSocket
{
    Q_OBJECT
public:
    WrexaSenderSocket(IConsoleState *consoleState,
                      std::shared_ptr<Orvenna::IAudioSocketController> controller, QString address,
                      int hardwareNumber, int socketType, quint16 number, std::shared_ptr<IMeter> meter,
                      int mode, bool secondSlot, int dataScope);

    int socketControlMode() const override;
    uchar messageSubIndex() const override;
    int messageType() const override;
    bool hardwarePresent() const override;
    bool hasPadProperty() const override;
    void setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) override;
    void setSocketControlMode(int mode) override;
    bool forwardsToHardware() const override;

public slots:
    void receiveGainFromWrexaCard(float gain);
    void receivePhantomFromWrexaCard(bool phantomOn);
    void receiveInputPadFromWrexaCard(bool padOn);

private:
    const bool m_secondSlot;
    std::weak_ptr<Orvenna::Core::HardwareSocket> m_hardwareSocket;
};

} // namespace OrvennaCore
