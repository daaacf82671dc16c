/*
 * Presents up to three receiver sockets as one audio input. Property reads look up the senders
 * routed to the sockets at that moment and take the value from one of them, while property writes
 * go to every routed sender. Socket signals are passed on as the receiver's own, so listeners
 * don't have to follow the sockets. A mode change is recorded first and then applied to the
 * sockets, and the recorded mode later decides whether setEnabled includes the centre.
 */
#include "model/channels/AudioReceiver.h"

#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/io/SocketModeSwitch.h"

namespace OrvennaCore {

namespace {

// The two neutral values are what gain() and frequency() answer while no sender is routed.
constexpr float NeutralGain = 0.0f;
constexpr int NeutralFrequency = 20;

} // namespace

AudioReceiver::AudioReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                             QObject *parent)
    : AudioReceiver(std::move(left), std::move(right), nullptr, parent)
{}

AudioReceiver::AudioReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                             std::shared_ptr<IReceiverSocket> centre, QObject *parent)
    : IAudioReceiver(parent), m_left(std::move(left)), m_right(std::move(right)), m_centre(std::move(centre))
{
    // An absent socket is skipped inside relaySignals, so these calls need no test.
    relaySignals(m_left);
    relaySignals(m_right);
    relaySignals(m_centre);
}

void AudioReceiver::relaySignals(const std::shared_ptr<IReceiverSocket> &socket)
{
    if (!socket)
        return;
    IReceiverSocket *source = socket.get();
    // Each connection has the socket as sender and this receiver as context, so Qt drops it when
    // either is destroyed. A relayed change can come from a socket other than the one whose sender
    // gain() answers from, so the getter gives the receiver's value.
    connect(source, &IReceiverSocket::routedSocketGainChanged, this, &IAudioReceiver::gainChanged);
    connect(source, &IReceiverSocket::routedSocketPadEnabledChanged, this,
            &IAudioReceiver::padEnabledChanged);
    connect(source, &IReceiverSocket::routedSocketPhantomPowerChanged, this,
            &IAudioReceiver::phantomEnabledChanged);
    connect(source, &IReceiverSocket::routedSocketFrequencyChanged, this, &IAudioReceiver::frequencyChanged);
    connect(source, &IReceiverSocket::routedSocketHasPropertyChanged, this,
            &IAudioReceiver::hasPropertyChanged);
    connect(source, &IReceiverSocket::socketRoutingChanged, this, &IAudioReceiver::isRoutedChanged);
}

std::weak_ptr<IReceiverSocket> AudioReceiver::leftSocket() const
{
    return m_left;
}

std::weak_ptr<IReceiverSocket> AudioReceiver::rightSocket() const
{
    return m_right;
}

std::weak_ptr<IReceiverSocket> AudioReceiver::centreSocket() const
{
    return m_centre;
}

std::shared_ptr<IReceiverSocket> AudioReceiver::firstSocket() const
{
    return m_left;
}

void AudioReceiver::setEnabled(bool enabled)
{
    if (m_left)
        m_left->setEnabled(enabled);
    if (m_right)
        m_right->setEnabled(enabled);
    // In a mode that doesn't use the centre, that socket is left untouched, also when disabling.
    // setStereoMode has to come first for a newly used centre to be enabled here.
    if (m_centre && Orvenna::Core::channelModeUsesCentre(stereoMode()))
        m_centre->setEnabled(enabled);
}

void AudioReceiver::setStereoMode(Orvenna::Core::ChannelMode mode)
{
    // Stored before the sockets switch, so code that runs during the switch and asks for
    // stereoMode() already sees the new mode.
    m_stereoMode.store(mode);
    Orvenna::Core::switchSocketModes(m_left.get(), m_right.get(), m_centre.get(), mode,
                                     [](IReceiverSocket &socket) {
                                         // Emptying the route also takes the socket out of
                                         // routedSenders, so its former sender no longer answers
                                         // for the input.
                                         socket.routeTo({});
                                         socket.setMode(Orvenna::Core::MonoSocketMode);
                                         socket.setEnabled(false);
                                     });
}

Orvenna::Core::ChannelMode AudioReceiver::stereoMode() const
{
    return Orvenna::Core::ChannelMode(m_stereoMode.load());
}

std::vector<std::shared_ptr<ISenderSocket>> AudioReceiver::routedSenders() const
{
    std::vector<std::shared_ptr<ISenderSocket>> senders;
    for (const auto *socket : {m_centre.get(), m_left.get(), m_right.get()}) {
        if (!socket)
            continue;
        // Locking keeps each sender alive while the caller works with the list. An expired route
        // adds nothing, and a sender routed to two sockets is listed twice.
        if (auto sender = socket->routedSocket().lock())
            senders.push_back(std::move(sender));
    }
    return senders;
}

std::shared_ptr<ISenderSocket> AudioReceiver::senderFor(bool (Properties::*offers)() const) const
{
    const auto senders = routedSenders();
    for (const auto &sender : senders) {
        // If the centre's sender has no pad but the left one's does, a pad query picks the left
        // sender although the centre comes first.
        if ((sender.get()->*offers)())
            return sender;
    }
    // The fallback may be a sender that doesn't offer the property, so a caller that needs a yes
    // or no has to ask the result again, as anyOffers does.
    return senders.empty() ? nullptr : senders.front();
}

bool AudioReceiver::anyOffers(bool (Properties::*offers)() const) const
{
    const auto sender = senderFor(offers);
    return sender && (sender.get()->*offers)();
}

template <typename T>
T AudioReceiver::routedValue(bool (Properties::*offers)() const, T (Properties::*value)() const,
                             T neutral) const
{
    const auto sender = senderFor(offers);
    // The neutral value stands in just for a missing sender. A routed sender that doesn't offer
    // the property still supplies its own value.
    return sender ? (sender.get()->*value)() : neutral;
}

template <typename T> void AudioReceiver::applyToRouted(void (ISenderSocket::*setter)(T), T value)
{
    // Writes are not filtered by what a sender offers, so setGain also reaches senders without a
    // gain property. A sender listed twice gets the same value twice.
    for (const auto &sender : routedSenders())
        (sender.get()->*setter)(value);
}

bool AudioReceiver::isRouted() const
{
    // Counts live senders, so a route whose sender has been destroyed reads as not routed.
    return !routedSenders().empty();
}

bool AudioReceiver::hasPhantomProperty() const
{
    return anyOffers(&Properties::hasPhantomPowerProperty);
}

bool AudioReceiver::hasPadProperty() const
{
    return anyOffers(&Properties::hasPadProperty);
}

bool AudioReceiver::hasGainProperty() const
{
    return anyOffers(&Properties::hasGainProperty);
}

bool AudioReceiver::hasFrequencyProperty() const
{
    return anyOffers(&Properties::hasFrequencyProperty);
}

bool AudioReceiver::phantomEnabled() const
{
    return routedValue(&Properties::hasPhantomPowerProperty, &Properties::phantomPower, false);
}

void AudioReceiver::setPhantomEnabled(bool enabled)
{
    applyToRouted(&ISenderSocket::setPhantomPower, enabled);
}

float AudioReceiver::gain() const
{
    return routedValue(&Properties::hasGainProperty, &Properties::gain, NeutralGain);
}

void AudioReceiver::setGain(float gain)
{
    applyToRouted(&ISenderSocket::setGain, gain);
}

bool AudioReceiver::padEnabled() const
{
    return routedValue(&Properties::hasPadProperty, &Properties::padEnabled, false);
}

void AudioReceiver::setPadEnabled(bool enabled)
{
    applyToRouted(&ISenderSocket::setPadEnabled, enabled);
}

int AudioReceiver::frequency() const
{
    return routedValue(&Properties::hasFrequencyProperty, &Properties::frequency, NeutralFrequency);
}

void AudioReceiver::setFrequency(int frequency)
{
    applyToRouted(&ISenderSocket::setFrequency, frequency);
}

void AudioReceiver::copyFrom(const Orvenna::Core::ICopyableAudioReceiver *other,
                             const Orvenna::Core::CopyFlagGroup2 &inputSocketFlags)
{
    if (!other || other == this || !inputSocketFlags.any())
        return;
    // Sockets are paired by position. If the other receiver has no centre, its face is null and
    // this receiver's centre stays as it was.
    const std::pair<IReceiverSocket *, const Orvenna::Core::ICopyableReceiverSocket *> pairs[] = {
        {m_centre.get(), other->copyableCentreSocket()},
        {m_left.get(), other->copyableFirstSocket()},
        {m_right.get(), other->copyableSecondSocket()}};
    for (const auto &[socket, face] : pairs) {
        if (socket && face)
            socket->copyFrom(face, inputSocketFlags);
    }
}

const Orvenna::Core::ICopyableReceiverSocket *AudioReceiver::copyableFirstSocket() const
{
    // What another receiver's copyFrom reads. The raw pointer is valid as long as this receiver
    // lives, because m_left keeps its reference throughout.
    return m_left.get();
}

const Orvenna::Core::ICopyableReceiverSocket *AudioReceiver::copyableSecondSocket() const
{
    return m_right.get();
}

const Orvenna::Core::ICopyableReceiverSocket *AudioReceiver::copyableCentreSocket() const
{
    return m_centre.get();
}

} // namespace OrvennaCore
