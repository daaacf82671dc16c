#pragma once

#include "ModelTypes.h"

#include <memory>

namespace OrvennaCore {
class ISenderSocket;
}

namespace Orvenna::Core {

// The sender sockets a block output feeds; its holder is its sole owner.
class IAudioSource
{
public:
    virtual ~IAudioSource() = default;

    virtual std::weak_ptr<OrvennaCore::ISenderSocket> firstSocket() const = 0;
    virtual std::weak_ptr<OrvennaCore::ISenderSocket> secondSocket() const = 0;
    // Mono for mode 0, stereo for any other.
    virtual void setStereoMode(ChannelMode mode) = 0;
    // To the first sender, and to the second when that one is in use.
    virtual void setEnabled(bool enabled) = 0;
};

// A left/centre/right source; modes 2 and 3 set up the centre socket too.
class ILcrAudioSource : public IAudioSource
{
public:
    virtual std::weak_ptr<OrvennaCore::ISenderSocket> centreSocket() const = 0;
};

} // namespace Orvenna::Core
