/*
 * Translates socket settings and routing changes into console messages and emits them through one
 * signal. Settings go through emitSetting, which addresses a socket by its id and type. Routing
 * messages are built from the socket objects themselves: the message names one socket, and its
 * value carries the address of the other. No state is kept between calls, so the order of the
 * emitted messages is simply the order of the calls.
 */
#include "io/sockets/LocalAudioSocketController.h"

#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

namespace Orvenna::Core {

namespace {

constexpr int SignalGeneratorSocketType = 7;
constexpr int HeadphoneSocketType = 4;
constexpr int SideChainDeviceType = 5;
constexpr int CentreMode = 4;
constexpr int RightMode = 2;
constexpr quint8 AnalogGain = 134;
constexpr quint8 Phantom = 131;
constexpr quint8 HeadphoneTrim = 30;
constexpr quint8 OutputTrim = 60;
constexpr quint8 TestFrequency = 54;
constexpr quint8 DynKeySelect = 22;
constexpr quint8 SenderUnrouted = 162;

// Fills in only the four address fields; the callers must add the parameter and, where there is
// one, the value.
template <typename Socket> EMS::ConsoleMessage socketAddress(const Socket &socket)
{
    EMS::ConsoleMessage message;
    message.setKind(socket.messageKind());
    message.setIndex(socket.messageIndex());
    message.setSubIndex(socket.messageSubIndex());
    message.setType(quint32(socket.messageType()));
    return message;
}

QVariant addressBytes(const Common::IOscEntity &socket)
{
    // Sent as UTF-8 bytes, so the variant holds a QByteArray and not a QString.
    return socket.address().toUtf8();
}

} // namespace

EMS::ConsoleMessage senderSocketConsoleMessage(const OrvennaCore::ISenderSocket &sender)
{
    EMS::ConsoleMessage message = socketAddress(sender);
    const int mode = sender.mode();
    // Mode 4 gives 226, mode 2 gives 161 and all other modes give 160.
    message.setParameter(mode == CentreMode ? 226 : mode == RightMode ? 161 : 160);
    return message;
}

EMS::ConsoleMessage receiverSocketConsoleMessage(const OrvennaCore::IReceiverSocket &receiver)
{
    EMS::ConsoleMessage message = socketAddress(receiver);
    const int mode = receiver.mode();
    // The device type is tested first, so a receiver of device type 5 gets parameter 22 whatever
    // its mode is.
    if (receiver.deviceType() == SideChainDeviceType)
        message.setParameter(DynKeySelect);
    else
        message.setParameter(mode == CentreMode ? 225 : mode == RightMode ? 1 : 0);
    return message;
}

void LocalAudioSocketController::emitSetting(quint16 socketId, int socketType, quint8 parameter,
                                             const QVariant &value)
{
    // This mapping needs only the socket type, so no socket object is required: type 7 gives
    // message type 9, all others give 10.
    const quint32 type = socketType == SignalGeneratorSocketType ? 9 : 10;
    emit consoleMessagePending(EMS::ConsoleMessage::ioMessage(socketId, 0, type, parameter, value));
}

void LocalAudioSocketController::setSocketGain(quint16 socketId, int socketType, float gain)
{
    emitSetting(socketId, socketType, AnalogGain, gain);
}

void LocalAudioSocketController::setSocketPhantomPower(quint16 socketId, int socketType, bool enabled)
{
    emitSetting(socketId, socketType, Phantom, enabled);
}

void LocalAudioSocketController::setSocketTrim(quint16 socketId, int socketType, float trim)
{
    // Type 4 sends its trim as parameter 30. A generator output, type 7, sends parameter 60 with
    // message type 9.
    emitSetting(socketId, socketType, socketType == HeadphoneSocketType ? HeadphoneTrim : OutputTrim, trim);
}

void LocalAudioSocketController::setSocketPad(quint16, int, bool) {}

void LocalAudioSocketController::setSocketMicSwitch(quint16, int, bool) {}

void LocalAudioSocketController::setSocketFrequency(quint16 socketId, int socketType, int frequency)
{
    // Converted to float so that the variant has the same value type as gain and trim.
    emitSetting(socketId, socketType, TestFrequency, float(frequency));
}

void LocalAudioSocketController::socketUnrouted(OrvennaCore::IReceiverSocket *receiver,
                                                OrvennaCore::ISenderSocket *sender)
{
    // The message is addressed to the sender and carries the receiver's address, so both are
    // needed.
    if (!sender || !receiver)
        return;
    EMS::ConsoleMessage message = senderSocketConsoleMessage(*sender);
    // Replaces the routing parameter that depends on the mode, so unrouting sends 162 for every
    // mode.
    message.setParameter(SenderUnrouted);
    message.setValue(addressBytes(*receiver));
    emit consoleMessagePending(message);
}

void LocalAudioSocketController::socketRouted(OrvennaCore::IReceiverSocket *receiver,
                                              OrvennaCore::ISenderSocket *sender)
{
    if (!receiver)
        return;
    EMS::ConsoleMessage receiverMessage = receiverSocketConsoleMessage(*receiver);
    // A missing sender still produces a receiver message, with no value set and no sender message
    // after it.
    if (!sender) {
        emit consoleMessagePending(receiverMessage);
        return;
    }
    receiverMessage.setValue(addressBytes(*sender));
    // The receiver's message goes out before the sender's; each carries the address of the other
    // end.
    emit consoleMessagePending(receiverMessage);
    EMS::ConsoleMessage senderMessage = senderSocketConsoleMessage(*sender);
    senderMessage.setValue(addressBytes(*receiver));
    emit consoleMessagePending(senderMessage);
}

} // namespace Orvenna::Core
