#pragma once

#include "model/ModelTypes.h"

#include <QString>

namespace OrvennaCore {

// The stored values every channel record has, whatever the channel kind.
class IChannelData
{
public:
    virtual ~IChannelData() = default;

    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual Orvenna::Core::ChannelMode stereoMode() const = 0;
    virtual void setStereoMode(Orvenna::Core::ChannelMode stereoMode) = 0;
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;
};

} // namespace OrvennaCore
