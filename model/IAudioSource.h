#pragma once

#include "ModelTypes.h"

namespace Orvenna::Core {

// The sender sockets a block output feeds.
class IAudioSource
{
public:
    virtual ~IAudioSource() = default;
    // Mono for 0, stereo for any other mode.
    virtual void setStereoMode(ChannelMode mode) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace Orvenna::Core
