#pragma once

#include <QMetaType>

#include <cstdint>

namespace OrvennaCore {

enum ControlGroupControlMode : int
{
    // Fader and mute act on the members.
    ControlGroup = 0,
    // The fader is held at 0 dB; only the mute acts.
    MuteGroup = 1,
};

} // namespace OrvennaCore

namespace Orvenna::Core {

class IControlGroupMember;

// Read side of a control group for copies and presets.
class ICopyableControlGroupChannel
{
public:
    static constexpr std::uint8_t NotSpilled = 255;

    virtual ~ICopyableControlGroupChannel() = default;
    virtual OrvennaCore::ControlGroupControlMode controlMode() const = 0;
    virtual int memberCount() const = 0;
    // Null when index is out of range.
    virtual IControlGroupMember *memberAt(int index) const = 0;
    // NotSpilled when the member is not spilled or index is out of range.
    virtual std::uint8_t spillIndexAt(int index) const = 0;
};

} // namespace Orvenna::Core

Q_DECLARE_METATYPE(OrvennaCore::ControlGroupControlMode)
