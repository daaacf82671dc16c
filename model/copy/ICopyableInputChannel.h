#pragma once

#include "model/blocks/AutomixerTypes.h"

namespace Orvenna::Core {

class ICopyableAudioReceiver;
class ICopyableInsert;

// Read side of an input channel: its sockets, recording insert and automixer membership.
class ICopyableInputChannel
{
public:
    virtual ~ICopyableInputChannel() = default;
    // Null when the channel has none.
    virtual const ICopyableAudioReceiver *copyableReceiver() const = 0;
    virtual const ICopyableInsert *copyableRecordingInsert() const = 0;
    virtual AutomixerMode automixMode() const = 0;
    virtual float automixWeight() const = 0;
};

} // namespace Orvenna::Core
