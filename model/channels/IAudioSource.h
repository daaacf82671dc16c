#pragma once

#include "model/ModelTypes.h"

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
    // To the first sender, to the second while it is in use, to the centre while LCR or LRM.
    virtual void setEnabled(bool enabled) = 0;
    // Mono clears the second sender's routes and switches it off; modes below LCR do the same
    // to the centre sender.
    virtual void setStereoMode(ChannelMode mode) = 0;
};

// A left/centre/right source; modes 2 and 3 set up the centre socket too.
class ILcrAudioSource : public IAudioSource
{
public:
    virtual std::weak_ptr<OrvennaCore::ISenderSocket> centreSocket() const = 0;
};

} // namespace Orvenna::Core
