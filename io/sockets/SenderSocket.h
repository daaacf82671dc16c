#pragma once

#include "io/sockets/AbstractSenderSocket.h"

namespace OrvennaCore {

// A sender socket of a local hardware port.
class SenderSocket : public AbstractSenderSocket
{
    Q_OBJECT
public:
    SenderSocket(IConsoleState *consoleState, std::shared_ptr<Orvenna::IAudioSocketController> controller,
                 QString address, int hardwareNumber, int socketType, quint16 number,
                 std::shared_ptr<IMeter> meter, int mode, int dataScope);

    int hardwareNumber() const override;
    int socketType() const override;
    QString name() const override;
    quint16 messageIndex() const override;
    int messageType() const override;
    bool hasGainProperty() const override;
    bool hasPhantomPowerProperty() const override;
    bool hasSampleRateConvertProperty() const override;
    bool hasMicLineInSwitchProperty() const override;

private:
    const int m_hardwareNumber;
    const int m_socketType;
};

// The I/O interface of a local socket's engine messages: 2 AES, 9 generator, 20 MADI board, else 10.
int localMessageType(int socketType);

} // namespace OrvennaCore
