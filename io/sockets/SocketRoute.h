#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {
class AbstractReceiverSocket;
class IReceiverSocket;
class ISenderSocket;
} // namespace OrvennaCore

namespace Orvenna::Core {

// The live link from a sender socket to one receiver routed to it: relays the sender's changes
// to the receiver. Its destruction is the route's one routeCleared.
class SocketRoute : public QObject
{
    Q_OBJECT
public:
    SocketRoute(const std::shared_ptr<OrvennaCore::ISenderSocket> &sender,
                std::weak_ptr<OrvennaCore::AbstractReceiverSocket> receiver);
    ~SocketRoute() override;

    // Empty once the receiver is gone.
    std::weak_ptr<OrvennaCore::IReceiverSocket> receiverSocket() const;

signals:
    void routeCleared();

public slots:
    void informTargetEnabledChanged();
    void informTackedGainChanged(float delta);
    void informClearRouting();
    void informPhantomPowerChanged();
    void informGainChanged();
    void informPadChanged();
    void informFrequencyChanged();
    void informHasPropertyChanged();

private:
    std::weak_ptr<OrvennaCore::AbstractReceiverSocket> m_receiver;
};

} // namespace Orvenna::Core
