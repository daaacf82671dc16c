/*
 * Reports the input settings of the core sender routed into a receiver and forwards the core's
 * change signals, so that listeners know when to ask again. The setting getters go through
 * routedSource(), which looks the sender up afresh on each call, so no setting is stored here.
 * Gain changes take another path: updateInputGain() writes through the proxies of the left and
 * right wrappers.
 */
#include "ui/io/sockets/AudioReceiver.h"

#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocketProxy.h"

#include "model/channels/IAudioReceiver.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

namespace UserInterface {

AudioReceiver::AudioReceiver(OrvennaCore::IAudioReceiver *receiver, ReceiverSocket *left,
                             ReceiverSocket *right, QObject *parent)
    : QObject(parent), m_receiver(receiver), m_left(left), m_right(right)
{
    // Without a core receiver nothing is relayed, and the getters give their fallbacks because
    // routedSource() returns null.
    if (!m_receiver)
        return;
    relay(m_receiver->leftSocket());
    relay(m_receiver->rightSocket());
    relay(m_receiver->centreSocket());
}

// The connections own nothing: the lock lasts only for this call, and Qt drops them when either
// object is destroyed. An expired socket, such as an absent centre, is skipped.
void AudioReceiver::relay(const std::weak_ptr<OrvennaCore::IReceiverSocket> &socket)
{
    const auto core = socket.lock();
    if (!core)
        return;
    using Core = OrvennaCore::IReceiverSocket;
    // The sockets share one set of signals, so one may fire for a side that routedSource() does
    // not pick. Listeners must reread the value.
    connect(core.get(), &Core::socketRoutingChanged, this, &AudioReceiver::isRoutedChanged);
    connect(core.get(), &Core::routedSocketHasPropertyChanged, this, &AudioReceiver::hasPropertyChanged);
    connect(core.get(), &Core::routedSocketPhantomPowerChanged, this, &AudioReceiver::phantomEnabledChanged);
    connect(core.get(), &Core::routedSocketPadEnabledChanged, this, &AudioReceiver::padEnabledChanged);
    connect(core.get(), &Core::routedSocketGainChanged, this, &AudioReceiver::gainChanged);
    connect(core.get(), &Core::routedSocketFrequencyChanged, this, &AudioReceiver::frequencyChanged);
}

// Null covers both a gone receiver socket and one with no live sender. The returned pointer keeps
// the sender alive while the caller reads it.
std::shared_ptr<OrvennaCore::ISenderSocket>
AudioReceiver::routedSender(const std::weak_ptr<OrvennaCore::IReceiverSocket> &socket)
{
    const auto core = socket.lock();
    return core ? core->routedSocket().lock() : nullptr;
}

std::shared_ptr<OrvennaCore::ISenderSocket> AudioReceiver::routedSource() const
{
    if (!m_receiver)
        return nullptr;
    if (auto centre = routedSender(m_receiver->centreSocket()))
        return centre;
    if (auto left = routedSender(m_receiver->leftSocket()))
        return left;
    return routedSender(m_receiver->rightSocket());
}

bool AudioReceiver::isRouted() const
{
    return routedSource() != nullptr;
}

bool AudioReceiver::hasPhantomProperty() const
{
    const auto source = routedSource();
    return source && source->hasPhantomPowerProperty();
}

bool AudioReceiver::hasPadProperty() const
{
    const auto source = routedSource();
    return source && source->hasPadProperty();
}

bool AudioReceiver::hasGainProperty() const
{
    const auto source = routedSource();
    return source && source->hasGainProperty();
}

bool AudioReceiver::hasFrequencyProperty() const
{
    const auto source = routedSource();
    return source && source->hasFrequencyProperty();
}

bool AudioReceiver::phantomEnabled() const
{
    const auto source = routedSource();
    return source && source->phantomPower();
}

bool AudioReceiver::padEnabled() const
{
    const auto source = routedSource();
    return source && source->padEnabled();
}

float AudioReceiver::gain() const
{
    const auto source = routedSource();
    return source ? source->gain() : 0.0f;
}

// With no source this gives 20, whereas SenderSocket::frequency() falls back to 0.
int AudioReceiver::frequency() const
{
    const auto source = routedSource();
    return source ? source->frequency() : 20;
}

QList<ReceiverSocket *> AudioReceiver::sockets() const
{
    return {m_left, m_right};
}

// With left at 10, right at 14 and a delta of 3, left is set to 11.5 and right to whatever left
// then reports, so their offset of 4 is lost. False means that left has no adjustable gain, even
// if right has; a centre socket is not touched.
bool AudioReceiver::updateInputGain(float delta)
{
    SenderSocketProxy *left = m_left ? m_left->senderSocket() : nullptr;
    if (!left || !left->hasGainProperty())
        return false;
    left->setGain(left->gain() + delta * 0.5f);
    SenderSocketProxy *right = m_right ? m_right->senderSocket() : nullptr;
    if (right && right->hasGainProperty())
        right->setGain(left->gain());
    return true;
}

} // namespace UserInterface
