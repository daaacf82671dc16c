/*
 * Shares ownership of a fixed pair of senders and keeps a stereo mode that can be read and set
 * from different threads.
 */
#pragma once

#include "IAudioSource.h"

#include <atomic>

namespace Orvenna::Core {

// The two sender sockets a block output feeds.
class AudioSource : public IAudioSource
{
public:
    AudioSource(std::shared_ptr<OrvennaCore::ISenderSocket> left,
                std::shared_ptr<OrvennaCore::ISenderSocket> right);

    std::weak_ptr<OrvennaCore::ISenderSocket> firstSocket() const override;
    std::weak_ptr<OrvennaCore::ISenderSocket> secondSocket() const override;
    void setStereoMode(ChannelMode mode) override;
    void setEnabled(bool enabled) override;

    ChannelMode stereoMode() const;

private:
    // Either may be null: its getter then returns an empty reference and setEnabled passes it
    // over.
    const std::shared_ptr<OrvennaCore::ISenderSocket> m_left;
    const std::shared_ptr<OrvennaCore::ISenderSocket> m_right;
    std::atomic<int> m_stereoMode{Mono};
};

} // namespace Orvenna::Core
