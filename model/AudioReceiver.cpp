/*
 * Treats up to three receiver sockets as one audio input and passes mode, enabled state and copied
 * settings on to them. The sockets are fixed at construction and each may be null, so every call
 * on one is preceded by a check. The stereo mode is the only value that changes here.
 */
#include "AudioReceiver.h"

#include "IReceiverSocket.h"

namespace OrvennaCore {

// Leaves the centre socket null; only the protected constructor can set one.
AudioReceiver::AudioReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                             QObject *parent)
    : AudioReceiver(std::move(left), std::move(right), nullptr, parent)
{}

AudioReceiver::AudioReceiver(std::shared_ptr<IReceiverSocket> left, std::shared_ptr<IReceiverSocket> right,
                             std::shared_ptr<IReceiverSocket> centre, QObject *parent)
    : IAudioReceiver(parent), m_left(std::move(left)), m_right(std::move(right)), m_centre(std::move(centre))
{}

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

void AudioReceiver::setStereoMode(Orvenna::Core::ChannelMode mode)
{
    // The sockets keep their routes; the mode only says which of them carry the signal.
    m_stereoMode.store(mode);
    // The mode is stored before the sockets hear of it, so code that reacts to setMode and asks
    // stereoMode gets the new value.
    if (m_left)
        m_left->setMode(mode);
    if (m_right)
        m_right->setMode(mode);
    if (m_centre)
        m_centre->setMode(mode);
}

Orvenna::Core::ChannelMode AudioReceiver::stereoMode() const
{
    return Orvenna::Core::ChannelMode(m_stereoMode.load());
}

void AudioReceiver::setEnabled(bool enabled)
{
    for (const auto &socket : {m_left, m_right, m_centre}) {
        if (socket)
            socket->setEnabled(enabled);
    }
}

void AudioReceiver::copyFrom(const Orvenna::Core::ICopyableAudioReceiver *other,
                             const Orvenna::Core::CopyFlagGroup2 &inputSocketFlags)
{
    // Without any flag set there is nothing to copy, and copying from itself would change nothing.
    if (!other || other == this || !inputSocketFlags.any())
        return;
    // Each side is copied only when both receivers have that socket. If the other one has no
    // second socket, the right socket here keeps its settings. The centre socket takes no part.
    if (const auto *first = other->copyableFirstSocket(); m_left && first)
        m_left->copyFrom(first, inputSocketFlags);
    if (const auto *second = other->copyableSecondSocket(); m_right && second)
        m_right->copyFrom(second, inputSocketFlags);
}

const Orvenna::Core::ICopyableReceiverSocket *AudioReceiver::copyableFirstSocket() const
{
    return m_left.get();
}

const Orvenna::Core::ICopyableReceiverSocket *AudioReceiver::copyableSecondSocket() const
{
    return m_right.get();
}

} // namespace OrvennaCore
