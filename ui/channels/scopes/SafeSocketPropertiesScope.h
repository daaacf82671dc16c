#pragma once

#include "ui/channels/scopes/ISocketProperitesScope.h"

#include <memory>

namespace OrvennaCore {
class IAudioReceiver;
class IReceiverSocket;
class ISenderSocket;
} // namespace OrvennaCore

namespace UserInterface {

// An input channel's safe: the recall-safe flag of the senders routed to its receiver sockets.
class SafeSocketPropertiesScope : public ISocketProperitesScope
{
    Q_OBJECT

public:
    SafeSocketPropertiesScope(OrvennaCore::IAudioReceiver *receiver, QObject *parent);

    // Routed left or right socket.
    bool editable() const override;
    QString scopeText() const override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;

public slots:
    void socketRoutingChanged(OrvennaCore::ISenderSocket *oldSocket, OrvennaCore::ISenderSocket *newSocket);

private:
    void follow(OrvennaCore::ISenderSocket *sender);
    static OrvennaCore::ISenderSocket *
    routedSender(const std::shared_ptr<OrvennaCore::IReceiverSocket> &socket);

    // Left, right and, on an LCR receiver, centre; absent ones are null.
    std::shared_ptr<OrvennaCore::IReceiverSocket> m_sockets[3];
};

} // namespace UserInterface
