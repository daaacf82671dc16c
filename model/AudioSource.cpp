/*
 * Hands out two senders as weak references, stores a stereo mode and switches the senders on and
 * off. The stored mode is not passed to the senders, and setEnabled goes by the right sender's own
 * mode instead.
 */
#include "AudioSource.h"

#include "ISenderSocket.h"

namespace Orvenna::Core {

namespace {
// A second sender in mode 2 carries the wide part of the source.
constexpr int WideSenderMode = 2;
} // namespace

AudioSource::AudioSource(std::shared_ptr<OrvennaCore::ISenderSocket> left,
                         std::shared_ptr<OrvennaCore::ISenderSocket> right)
    : m_left(std::move(left)), m_right(std::move(right))
{}

std::weak_ptr<OrvennaCore::ISenderSocket> AudioSource::firstSocket() const
{
    return m_left;
}

std::weak_ptr<OrvennaCore::ISenderSocket> AudioSource::secondSocket() const
{
    return m_right;
}

void AudioSource::setStereoMode(ChannelMode mode)
{
    // Every mode other than Mono is stored as Stereo.
    m_stereoMode.store(mode == Mono ? Mono : Stereo);
}

ChannelMode AudioSource::stereoMode() const
{
    return ChannelMode(m_stereoMode.load());
}

void AudioSource::setEnabled(bool enabled)
{
    if (m_left)
        m_left->setEnabled(enabled);
    // In any other mode the right sender is left as it is, for switching off as well as on.
    if (m_right && m_right->mode() == WideSenderMode)
        m_right->setEnabled(enabled);
}

} // namespace Orvenna::Core
