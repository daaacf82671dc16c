/*
 * Keeps the state that receiver sockets have in common. Address, number, meter, both controllers
 * and the default mode are fixed at construction, while mode, trim, enabled flag, socket info and
 * route can change later. The receiver refers to its sender weakly but holds its route through a
 * shared pointer, and AbstractSenderSocket records routes weakly, so ownership runs from receiver
 * to route and not back from the sender.
 */
#pragma once

#include "io/cardslots/IWrexaReceiverSocket.h"

#include <memory>
#include <vector>

namespace Orvenna {
class IAudioSocketController;
}

namespace Orvenna::Core {
class ISocketRouteController;
class SocketRoute;
} // namespace Orvenna::Core

namespace OrvennaCore {

// State and rules shared by every receiver socket: its one route, how route changes are
// announced, the headphone trim. Always owned by a shared pointer, since a route keeps a weak
// pointer to its receiver.
class AbstractReceiverSocket : public IWrexaReceiverSocket,
                               public std::enable_shared_from_this<AbstractReceiverSocket>
{
    Q_OBJECT
public:
    // No shared pointer owns the object yet while this runs, so shared_from_this() and any route
    // that needs a pointer to this receiver must wait until construction has finished.
    AbstractReceiverSocket(IConsoleState *consoleState,
                           std::shared_ptr<Orvenna::IAudioSocketController> controller,
                           std::shared_ptr<Orvenna::Core::ISocketRouteController> routeController,
                           QString address, quint16 number, std::shared_ptr<IMeter> meter, int mode,
                           int dataScope);
    ~AbstractReceiverSocket() override;

    int dataScope() const override;
    QString address() const override;
    quint64 socketInfoId() const override;
    int socketType() const override;
    quint16 socketNumber() const override;
    quint16 portNumber() const override;
    int deviceType() const override;
    int cardType() const override;
    int portType() const override;
    int socketControlMode() const override;
    int messageKind() const override;
    uchar messageSubIndex() const override;
    quint16 messageIndex() const override;
    int defaultMode() const override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    int mode() const override;
    void setMode(int mode) override;
    float trim() const override;
    void setTrim(float trim) override;
    void routeTo(std::weak_ptr<ISenderSocket> sender) override;
    std::weak_ptr<IMeter> meter() const override;
    void clearRoute() override;
    bool matchesHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) const override;
    void setHardwareSocket(std::weak_ptr<Orvenna::Core::HardwareSocket> socket) override;
    std::weak_ptr<Orvenna::Core::ISocketInfo> socketInfo() const override;
    void setSocketInfo(std::weak_ptr<Orvenna::Core::ISocketInfo> info) override;
    quint64 routedSocketId() const override;
    void setRoutedSocketId(quint64 id) override;
    bool decideInScope(const std::function<bool()> &check) const override;
    void addChannelSender(std::weak_ptr<ISenderSocket> sender) override;
    void copyFrom(const Orvenna::Core::ICopyableReceiverSocket *other,
                  const Orvenna::Core::CopyFlagGroup2 &flags) override;
    std::weak_ptr<ISenderSocket> routedSocket() const override;
    const Orvenna::Core::ICopyableSenderSocketProperties *routedSocketProperties() const override;
    void setSocketControlMode(int mode) override;
    bool forwardsToHardware() const override;

    // Tells the route controller and the listeners the effective route again: present only
    // while this receiver and its sender are both enabled.
    void reannounceRouting();

public slots:
    void setDefaults() override;

protected:
    // The returned shared pointer keeps the info alive while the caller holds it, so take it once
    // per operation and test it for null.
    std::shared_ptr<Orvenna::Core::ISocketInfo> lockedSocketInfo() const;

private:
    // Raw pointers carry no ownership here, so the caller must keep both senders alive for the
    // length of the call.
    void announceRouting(ISenderSocket *previous, ISenderSocket *current);

    // Shared ownership keeps both controllers alive at least as long as this socket, and const
    // means neither can be swapped afterwards.
    const std::shared_ptr<Orvenna::IAudioSocketController> m_controller;
    const std::shared_ptr<Orvenna::Core::ISocketRouteController> m_routeController;
    quint64 m_socketInfoId = 0;
    const quint16 m_number;
    const QString m_address;
    // Weak, so a receiver never keeps its sender alive; lock it and test the result before each
    // use.
    std::weak_ptr<ISenderSocket> m_routedSender;
    const std::shared_ptr<IMeter> m_meter;
    bool m_enabled = true;
    const int m_defaultMode;
    // Has no initialiser here, unlike the other changeable fields, so the constructor has to set
    // it.
    int m_mode;
    float m_trim = -150.0f;
    std::weak_ptr<Orvenna::Core::ISocketInfo> m_socketInfo;
    quint64 m_routedSocketId = 0;
    // A strong reference: the sender's record of a route expires once the last shared pointer to
    // that route is gone.
    std::shared_ptr<Orvenna::Core::SocketRoute> m_route;
    std::vector<std::weak_ptr<ISenderSocket>> m_excludedSenders;
};

} // namespace OrvennaCore
