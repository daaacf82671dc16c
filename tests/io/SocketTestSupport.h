#pragma once

#include "io/sockets/LocalAudioSocketController.h"
#include "model/ConsoleState.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/ISocketInfo.h"

#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

namespace IoTest {

// The console state with the initial-defaults flag under the test's hand.
class FlagConsoleState : public OrvennaCore::ConsoleState
{
public:
    FlagConsoleState() : OrvennaCore::ConsoleState(nullptr) {}
    bool initialDefaults() const override { return applyingInitialDefaults; }
    bool applyingInitialDefaults = false;
};

// A socket-information row as the session keeps it, without the session file.
class SocketInfoRow : public Orvenna::Core::ISocketInfo
{
public:
    SocketInfoRow(quint64 id, int socketType, int deviceType, int portType = 2)
        : m_id(id), m_socketType(socketType), m_deviceType(deviceType), m_portType(portType)
    {}
    quint64 id() const override { return m_id; }
    int socketInfoType() const override { return 1; }
    int socketType() const override { return m_socketType; }
    quint16 socketHWNumber() const override { return 0; }
    quint16 socketNumber() const override { return 7; }
    int socketControlMode() const override { return controlMode; }
    int portType() const override { return m_portType; }
    quint16 portNumber() const override { return 1; }
    int portDeviceType() const override { return 0; }
    int deviceType() const override { return m_deviceType; }
    quint16 deviceNumber() const override { return 0; }
    int cardType() const override { return 0; }
    quint16 cardNumber() const override { return 0; }
    void setSocketControlMode(int mode) override { controlMode = mode; }

    int controlMode = 0;

private:
    quint64 m_id;
    int m_socketType;
    int m_deviceType;
    int m_portType;
};

// The route controller calls, as "unrouted r s" / "routed r s" with socket addresses or "-".
class RecordingRouteController : public Orvenna::Core::ISocketRouteController
{
public:
    void socketUnrouted(OrvennaCore::IReceiverSocket *receiver, OrvennaCore::ISenderSocket *sender) override
    {
        calls << QStringLiteral("unrouted %1 %2").arg(name(receiver), name(sender));
    }
    void socketRouted(OrvennaCore::IReceiverSocket *receiver, OrvennaCore::ISenderSocket *sender) override
    {
        calls << QStringLiteral("routed %1 %2").arg(name(receiver), name(sender));
    }
    QStringList calls;

private:
    template <typename Socket> static QString name(Socket *socket)
    {
        return socket ? socket->address() : QStringLiteral("-");
    }
};

// The messages the local audio-socket controller emitted.
class MessageLog
{
public:
    explicit MessageLog(Orvenna::Core::LocalAudioSocketController *controller)
    {
        QObject::connect(controller, &Orvenna::Core::LocalAudioSocketController::consoleMessagePending,
                         [this](const EMS::ConsoleMessage &message) { messages.push_back(message); });
    }
    std::vector<EMS::ConsoleMessage> messages;
};

} // namespace IoTest
