#pragma once

#include "model/channels/AudioSourceBase.h"

namespace Orvenna::Core {

// The left, right and centre sender sockets of a master output or insert send.
class LcrSource : public AudioSourceBase<ILcrAudioSource>
{
public:
    LcrSource(std::shared_ptr<OrvennaCore::ISenderSocket> left,
              std::shared_ptr<OrvennaCore::ISenderSocket> right,
              std::shared_ptr<OrvennaCore::ISenderSocket> centre);

    std::weak_ptr<OrvennaCore::ISenderSocket> centreSocket() const override;
};

} // namespace Orvenna::Core
