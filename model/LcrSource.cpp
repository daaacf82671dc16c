/*
 * Owns a share of up to three sender sockets and hands them out as weak pointers, so callers must
 * lock what they get. The stereo mode sits in an atomic, which lets one thread store it while
 * another reads it.
 */
#include "LcrSource.h"

#include "ISenderSocket.h"

namespace Orvenna::Core {

namespace {
constexpr int WideSenderMode = 2;
} // namespace

LcrSource::LcrSource(std::shared_ptr<OrvennaCore::ISenderSocket> left,
                     std::shared_ptr<OrvennaCore::ISenderSocket> right,
                     std::shared_ptr<OrvennaCore::ISenderSocket> centre)
    : m_left(std::move(left)), m_right(std::move(right)), m_centre(std::move(centre))
{}

std::weak_ptr<OrvennaCore::ISenderSocket> LcrSource::firstSocket() const
{
    return m_left;
}

std::weak_ptr<OrvennaCore::ISenderSocket> LcrSource::secondSocket() const
{
    return m_right;
}

// A source built without a centre socket gives an empty pointer here, whose lock() returns null.
std::weak_ptr<OrvennaCore::ISenderSocket> LcrSource::centreSocket() const
{
    return m_centre;
}

void LcrSource::setStereoMode(ChannelMode mode)
{
    // LCR and LRM keep the centre sender set up as well.
    m_stereoMode.store(mode);
}

// Only setStereoMode writes the stored int, so the cast back always yields a valid ChannelMode
// value passed in earlier, or the initial Mono.
ChannelMode LcrSource::stereoMode() const
{
    return ChannelMode(m_stereoMode.load());
}

void LcrSource::setEnabled(bool enabled)
{
    if (m_left)
        m_left->setEnabled(enabled);
    if (m_right && m_right->mode() == WideSenderMode)
        m_right->setEnabled(enabled);
}

} // namespace Orvenna::Core
