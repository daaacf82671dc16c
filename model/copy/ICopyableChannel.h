#pragma once

#include "model/ModelTypes.h"
#include "model/copy/ChannelCopyProperties.h"

#include <QString>

namespace Orvenna::Core {

// Read side of a channel for copies, presets and serializers.
class ICopyableChannel
{
public:
    virtual ~ICopyableChannel() = default;
    virtual OrvennaCore::ChannelType channelType() const = 0;
    virtual QString name() const = 0;
    virtual ChannelMode stereoMode() const = 0;
    virtual float faderGain() const = 0;
    virtual bool muted() const = 0;
    // What a copy of this kind carries.
    virtual ChannelCopyProperties copyProperties() const = 0;
};

} // namespace Orvenna::Core
