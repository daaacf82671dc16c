/*
 * Declares the controller that serves both as the settings interface and as the routing interface
 * of a socket, so one object can be passed for both roles. QObject has to stay the first base
 * class, as moc requires for multiple inheritance. Output leaves only through the signal.
 */
#pragma once

#include "engine/messages/ConsoleMessage.h"
#include "io/common/IAudioSocketController.h"
#include "io/common/ISocketRouteController.h"

#include <QObject>

namespace Orvenna::Core {

// The console address of a socket's engine messages, with its routing parameter.
EMS::ConsoleMessage senderSocketConsoleMessage(const OrvennaCore::ISenderSocket &sender);
// The value is left unset, so a caller that has a peer address must add it before sending.
EMS::ConsoleMessage receiverSocketConsoleMessage(const OrvennaCore::IReceiverSocket &receiver);

// Turns the settings and routings of the console's own sockets into I/O console messages.
class LocalAudioSocketController : public QObject,
                                   public Orvenna::IAudioSocketController,
                                   public ISocketRouteController
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setSocketGain(quint16 socketId, int socketType, float gain) override;
    void setSocketPhantomPower(quint16 socketId, int socketType, bool enabled) override;
    void setSocketTrim(quint16 socketId, int socketType, float trim) override;
    void setSocketPad(quint16 socketId, int socketType, bool enabled) override;
    void setSocketMicSwitch(quint16 socketId, int socketType, bool enabled) override;
    void setSocketFrequency(quint16 socketId, int socketType, int frequency) override;
    // Does nothing if either pointer is null, whereas socketRouted accepts a null sender.
    void socketUnrouted(OrvennaCore::IReceiverSocket *receiver, OrvennaCore::ISenderSocket *sender) override;
    void socketRouted(OrvennaCore::IReceiverSocket *receiver, OrvennaCore::ISenderSocket *sender) override;

signals:
    // Emitted once for each setting and up to twice for one routing.
    void consoleMessagePending(EMS::ConsoleMessage message);

private:
    void emitSetting(quint16 socketId, int socketType, quint8 parameter, const QVariant &value);
};

} // namespace Orvenna::Core
