/*
 * Switches a source's sender sockets together when the stereo mode or the enabled state changes.
 * setStereoMode records the mode and leaves the sockets to switchSocketModes, giving it a callback
 * that takes a socket out of use. setEnabled depends on the result, since it looks at the right
 * socket's mode and the recorded mode.
 */
#pragma once

#include "model/channels/IAudioSource.h"
#include "model/io/ISenderSocket.h"
#include "model/io/SocketModeSwitch.h"

#include <atomic>

namespace Orvenna::Core {

// The socket-mode switching of a source over a left, a right and an optional centre sender.
template <typename SourceInterface> class AudioSourceBase : public SourceInterface
{
public:
    std::weak_ptr<OrvennaCore::ISenderSocket> firstSocket() const override { return m_left; }
    std::weak_ptr<OrvennaCore::ISenderSocket> secondSocket() const override { return m_right; }

    void setEnabled(bool enabled) override
    {
        if (m_left)
            m_left->setEnabled(enabled);
        // A right socket in mono mode is skipped, so enabling the source doesn't wake a socket
        // that the callback in setStereoMode has put away.
        if (m_right && m_right->mode() != MonoSocketMode)
            m_right->setEnabled(enabled);
        if (m_centre && channelModeUsesCentre(stereoMode()))
            m_centre->setEnabled(enabled);
    }

    void setStereoMode(ChannelMode mode) override
    {
        m_stereoMode.store(mode);
        switchSocketModes(m_left.get(), m_right.get(), m_centre.get(), mode,
                          [](OrvennaCore::ISenderSocket &socket) {
                              socket.clearAllRoutings();
                              socket.setMode(MonoSocketMode);
                              socket.setEnabled(false);
                          });
    }

    ChannelMode stereoMode() const { return ChannelMode(m_stereoMode.load()); }

protected:
    AudioSourceBase(std::shared_ptr<OrvennaCore::ISenderSocket> left,
                    std::shared_ptr<OrvennaCore::ISenderSocket> right,
                    std::shared_ptr<OrvennaCore::ISenderSocket> centre)
        : m_left(std::move(left)), m_right(std::move(right)), m_centre(std::move(centre))
    {}

    // For derived classes; null when the source was built without a centre.
    const std::shared_ptr<OrvennaCore::ISenderSocket> &centre() const { return m_centre; }

private:
    const std::shared_ptr<OrvennaCore::ISenderSocket> m_left;
    const std::shared_ptr<OrvennaCore::ISenderSocket> m_right;
    const std::shared_ptr<OrvennaCore::ISenderSocket> m_centre;
    // Mono until the first setStereoMode.
    std::atomic<int> m_stereoMode{Mono};
};

} // namespace Orvenna::Core
