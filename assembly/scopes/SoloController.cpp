/*
 * Routes one alt source to the alt receivers of the registered solo channels. addSoloChannel and
 * setAltSource only store what they are given; the routing itself happens in applyAltSource.
 * setAltSource also listens to the source's second and centre sockets, whose changes are relayed
 * through altSourceSocketModeChanged, and the constructor ties that signal to applyAltSource.
 */
#include "assembly/scopes/SoloController.h"

#include "model/channels/IAudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/channels/ISoloChannel.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

#include <algorithm>
#include <memory>

namespace OrvennaCore {

namespace {

constexpr int WiderThanMonoMode = 2;

// An expired receiver is skipped. A null sender is still passed on, which is how a side without a
// source reaches its receiver.
void routeReceiver(const std::weak_ptr<IReceiverSocket> &receiver,
                   const std::shared_ptr<ISenderSocket> &sender)
{
    if (const auto socket = receiver.lock())
        socket->routeTo(sender);
}

// Gives null when there is no source, when its second socket is gone or when that socket has
// another mode. Routing and altSourceIsNotMono both use it, so they agree on what counts as mono.
std::shared_ptr<ISenderSocket> widerSecondSender(const Orvenna::Core::IAudioSource *source)
{
    if (!source)
        return {};
    auto second = source->secondSocket().lock();
    return second && second->mode() == WiderThanMonoMode ? second : nullptr;
}

} // namespace

SoloController::SoloController(QObject *parent) : ISoloController(parent)
{
    // The socket signals are joined to this one signal, so outside listeners hear of a change as
    // well as applyAltSource.
    connect(this, &ISoloController::altSourceSocketModeChanged, this, &ISoloController::applyAltSource);
}

SoloController::~SoloController()
{
    // Done while the members still exist; the QObject base would drop the connections only after
    // they are gone.
    disconnectSource();
}

void SoloController::addSoloChannel(ISoloChannel *channel)
{
    if (!channel)
        return;
    // A destroyed channel's entry has turned null and can't match the non-null argument, so a new
    // channel at a reused address is still added. Without this check a channel added twice would
    // be routed twice in each pass.
    const bool known =
        std::any_of(m_soloChannels.begin(), m_soloChannels.end(),
                    [channel](const QPointer<ISoloChannel> &entry) { return entry == channel; });
    if (!known)
        m_soloChannels.emplace_back(channel);
}

void SoloController::disconnectSource()
{
    // A handle whose socket has already been destroyed does no harm here: disconnect just returns
    // false.
    for (const QMetaObject::Connection &connection : m_sourceConnections)
        disconnect(connection);
    m_sourceConnections.clear();
}

void SoloController::setAltSource(Orvenna::Core::IAudioSource *source)
{
    if (source == m_altSource)
        return;
    // The former source's sockets must be let go first, or their changes would go on triggering
    // applyAltSource for the new source.
    disconnectSource();
    m_altSource = source;
    if (!source)
        return;
    if (const auto second = source->secondSocket().lock())
        m_sourceConnections.push_back(connect(second.get(), &ISenderSocket::modeChanged, this,
                                              &ISoloController::altSourceSocketModeChanged));
    if (const auto *lcr = dynamic_cast<const Orvenna::Core::ILcrAudioSource *>(source)) {
        if (const auto centre = lcr->centreSocket().lock()) {
            // Both properties matter to applyAltSource: a disabled centre is not routed, and the
            // centre's mode is copied to the receiver.
            m_sourceConnections.push_back(connect(centre.get(), &ISenderSocket::enabledChanged, this,
                                                  &ISoloController::altSourceSocketModeChanged));
            m_sourceConnections.push_back(connect(centre.get(), &ISenderSocket::modeChanged, this,
                                                  &ISoloController::altSourceSocketModeChanged));
        }
    }
}

void SoloController::applyAltSource()
{
    // The cast of a null source gives null, so having no source and having one without a centre
    // take the same path below.
    const auto *lcr = dynamic_cast<const Orvenna::Core::ILcrAudioSource *>(m_altSource);
    for (const QPointer<ISoloChannel> &channel : m_soloChannels) {
        if (!channel)
            continue;
        IAudioReceiver *receiver = channel->altSource();
        if (!receiver)
            continue;
        routeReceiver(receiver->leftSocket(), m_altSource ? m_altSource->firstSocket().lock() : nullptr);
        // With a second sender of mode 1 the left side gets the first sender and the right side
        // gets null; with mode 2 the right side gets the second.
        routeReceiver(receiver->rightSocket(), widerSecondSender(m_altSource));
        std::shared_ptr<ISenderSocket> centre;
        if (lcr) {
            centre = lcr->centreSocket().lock();
            if (centre && !centre->enabled())
                centre.reset();
        }
        if (const auto centreReceiver = receiver->centreSocket().lock()) {
            // Called even when the centre is null, so that the receiver is told of a missing or
            // disabled centre. Its mode is then left as it was.
            centreReceiver->routeTo(centre);
            if (centre)
                centreReceiver->setMode(centre->mode());
        }
    }
}

bool SoloController::altSourceIsNotMono() const
{
    return widerSecondSender(m_altSource) != nullptr;
}

} // namespace OrvennaCore
