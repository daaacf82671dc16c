#pragma once

#include <chrono>

// Limits types: empty types whose bounds are compile-time constants named
// `minimum` and `maximum`, of the property's value type. Setters clamp to them.
namespace Orvenna::Common {

// No clamp at all.
struct NoLimits
{
};

// The owner stores and checks the value (owner-held property).
struct OnlyCustomSetGet
{
};

// The owner supplies the clamp as a function.
struct CustomLimits
{
};

} // namespace Orvenna::Common

namespace OrvennaCore {

// Gain properties: owner-held, crossfaded by recalls; the owner clamps to these bounds.
struct ChannelGainLimits
{
    static constexpr bool isGain = true;
    static constexpr float minimum = -150.0f;
    static constexpr float maximum = 10.0f;
};

struct BusGainLimits
{
    static constexpr bool isGain = true;
    static constexpr float minimum = -150.0f;
    static constexpr float maximum = 10.0f;
};

} // namespace OrvennaCore

namespace Orvenna::Core::Limits::Channel {

struct Crossfade
{
    static constexpr std::chrono::milliseconds minimum{0};
    static constexpr std::chrono::milliseconds maximum{60000};
};

} // namespace Orvenna::Core::Limits::Channel
