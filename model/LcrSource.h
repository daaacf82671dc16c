/*
 * Declares an audio source that groups three sender sockets with one stereo mode. The sockets are
 * given at construction and stay in place, while the mode may change at any time.
 */
#pragma once

#include "IAudioSource.h"

#include <atomic>

namespace Orvenna::Core {

// The left, right and centre sender sockets of a master output or insert send.
class LcrSource : public ILcrAudioSource
{
public:
    LcrSource(std::shared_ptr<OrvennaCore::ISenderSocket> left,
              std::shared_ptr<OrvennaCore::ISenderSocket> right,
              std::shared_ptr<OrvennaCore::ISenderSocket> centre);

    std::weak_ptr<OrvennaCore::ISenderSocket> firstSocket() const override;
    std::weak_ptr<OrvennaCore::ISenderSocket> secondSocket() const override;
    std::weak_ptr<OrvennaCore::ISenderSocket> centreSocket() const override;
    void setStereoMode(ChannelMode mode) override;
    void setEnabled(bool enabled) override;

    ChannelMode stereoMode() const;

private:
    // The pointer is const but the socket is not: its place is fixed, its state can still change.
    // It may be null.
    const std::shared_ptr<OrvennaCore::ISenderSocket> m_left;
    const std::shared_ptr<OrvennaCore::ISenderSocket> m_right;
    const std::shared_ptr<OrvennaCore::ISenderSocket> m_centre;
    // Held as int and cast back in stereoMode().
    std::atomic<int> m_stereoMode{Mono};
};

} // namespace Orvenna::Core
