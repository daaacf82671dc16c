/*
 * Passes a sender's signals on to one receiver for as long as the route object lives. The
 * constructor makes direct connections, so each relay runs inside the sender's emit and in its
 * thread. Each slot first locks the weak receiver and does nothing when it is gone. Most slots
 * then emit the matching signal of the receiver, while an enabled change repeats its routing
 * announcement and a clear request routes it to nothing.
 */
#include "io/sockets/SocketRoute.h"

#include "io/sockets/AbstractReceiverSocket.h"

#include "model/io/ISenderSocket.h"

namespace Orvenna::Core {

using OrvennaCore::ISenderSocket;

// The sender is needed only to connect and is not stored, so a route does not prolong its life; Qt
// drops the connections when either end is destroyed.
SocketRoute::SocketRoute(const std::shared_ptr<ISenderSocket> &sender,
                         std::weak_ptr<OrvennaCore::AbstractReceiverSocket> receiver)
    : m_receiver(std::move(receiver))
{
    const auto *source = sender.get();
    connect(source, &ISenderSocket::enabledChanged, this, &SocketRoute::informTargetEnabledChanged,
            Qt::DirectConnection);
    connect(source, &ISenderSocket::gainChangeDelta, this, &SocketRoute::informTackedGainChanged,
            Qt::DirectConnection);
    connect(source, &ISenderSocket::clearAllCurrentSocketRoutings, this, &SocketRoute::informClearRouting,
            Qt::DirectConnection);
    connect(source, &ISenderSocket::phantomPowerChanged, this, &SocketRoute::informPhantomPowerChanged,
            Qt::DirectConnection);
    connect(source, &ISenderSocket::gainChanged, this, &SocketRoute::informGainChanged, Qt::DirectConnection);
    connect(source, &ISenderSocket::padEnabledChanged, this, &SocketRoute::informPadChanged,
            Qt::DirectConnection);
    connect(source, &ISenderSocket::frequencyChanged, this, &SocketRoute::informFrequencyChanged,
            Qt::DirectConnection);
    connect(source, &ISenderSocket::hasPropertyChanged, this, &SocketRoute::informHasPropertyChanged,
            Qt::DirectConnection);
}

SocketRoute::~SocketRoute()
{
    // Emptied before the signal, so a slot of routeCleared that asks for receiverSocket gets
    // nothing instead of the receiver that was just unrouted.
    m_receiver.reset();
    emit routeCleared();
}

std::weak_ptr<OrvennaCore::IReceiverSocket> SocketRoute::receiverSocket() const
{
    return m_receiver.lock();
}

void SocketRoute::informTargetEnabledChanged()
{
    if (const auto receiver = m_receiver.lock())
        receiver->reannounceRouting();
}

void SocketRoute::informTackedGainChanged(float delta)
{
    // The local shared pointer keeps the receiver alive until the emit returns, even if a slot
    // gives up the last other reference. The other relays depend on this too.
    if (const auto receiver = m_receiver.lock())
        emit receiver->trackedGainChanged(delta);
}

// The receiver drops this route here; nothing of the route is touched afterwards.
// Routes to nothing even when the sender has no socket information, which clearRoute would keep.
void SocketRoute::informClearRouting()
{
    // The pointer is a local copy, so it stays valid while routeTo destroys this route together
    // with m_receiver.
    if (const auto receiver = m_receiver.lock())
        receiver->routeTo({});
}

void SocketRoute::informPhantomPowerChanged()
{
    if (const auto receiver = m_receiver.lock())
        emit receiver->routedSocketPhantomPowerChanged();
}

void SocketRoute::informGainChanged()
{
    if (const auto receiver = m_receiver.lock())
        emit receiver->routedSocketGainChanged();
}

void SocketRoute::informPadChanged()
{
    if (const auto receiver = m_receiver.lock())
        emit receiver->routedSocketPadEnabledChanged();
}

void SocketRoute::informFrequencyChanged()
{
    if (const auto receiver = m_receiver.lock())
        emit receiver->routedSocketFrequencyChanged();
}

void SocketRoute::informHasPropertyChanged()
{
    if (const auto receiver = m_receiver.lock())
        emit receiver->routedSocketHasPropertyChanged();
}

} // namespace Orvenna::Core
