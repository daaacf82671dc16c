#pragma once

#include "model/ModelTypes.h"
#include "model/copy/CopyableChannelBlocks.h"

namespace Orvenna::Core {

// Read side of an audio channel: its processing order and the copy faces of its blocks.
class ICopyableAudioChannel
{
public:
    virtual ~ICopyableAudioChannel() = default;
    virtual EqDynamicsOrder eqDynamicsOrder() const = 0;
    virtual CopyableChannelBlocks copyableBlocks() const = 0;
};

} // namespace Orvenna::Core
