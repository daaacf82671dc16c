#pragma once

#include <QMetaType>

namespace Orvenna::Core {

// The two mixers of an automixer card.
enum MixerType : int
{
    AutomixerA = 0,
    AutomixerB = 1,
};

// The card slot that runs the automixer.
enum AutomixerDevice : int
{
    NoAutomixerDevice = 0,
    FirstSlotAutomixer = 1,
    SecondSlotAutomixer = 2,
};

// A member's mode, kept by the input channel.
enum AutomixerMode : int
{
    MixerOff = 0,
    MixerA = 1,
    MixerB = 2,
};

} // namespace Orvenna::Core

namespace Orvenna::Core::Limits::Automixer {

struct Floor
{
    static constexpr float minimum = -130.0f;
    static constexpr float maximum = -30.0f;
};

struct Weight
{
    static constexpr float minimum = -100.0f;
    static constexpr float maximum = 20.0f;
};

} // namespace Orvenna::Core::Limits::Automixer

Q_DECLARE_METATYPE(Orvenna::Core::MixerType)
Q_DECLARE_METATYPE(Orvenna::Core::AutomixerDevice)
Q_DECLARE_METATYPE(Orvenna::Core::AutomixerMode)
