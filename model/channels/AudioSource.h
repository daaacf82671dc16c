#pragma once

#include "model/channels/AudioSourceBase.h"

namespace Orvenna::Core {

// The left and right sender sockets a block output feeds.
class AudioSource : public AudioSourceBase<IAudioSource>
{
public:
    AudioSource(std::shared_ptr<OrvennaCore::ISenderSocket> left,
                std::shared_ptr<OrvennaCore::ISenderSocket> right);
};

} // namespace Orvenna::Core
