#pragma once

namespace Orvenna::Core {

// The stored settings of both automixers in one snapshot.
class IAutomixerData
{
public:
    virtual ~IAutomixerData() = default;

    virtual bool mixerAEnabled() const = 0;
    virtual void setMixerAEnabled(bool mixerAEnabled) = 0;
    virtual bool mixerBEnabled() const = 0;
    virtual void setMixerBEnabled(bool mixerBEnabled) = 0;
    virtual float mixerAFloor() const = 0;
    virtual void setMixerAFloor(float mixerAFloor) = 0;
    virtual float mixerBFloor() const = 0;
    virtual void setMixerBFloor(float mixerBFloor) = 0;
};

} // namespace Orvenna::Core
