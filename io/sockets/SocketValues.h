#pragma once

#include <cmath>

namespace Orvenna::Core {

// Socket gains and trims closer than a thousandth of a dB count as equal.
inline bool valuesDiffer(float a, float b)
{
    return std::fabs(a - b) > 0.001f;
}

} // namespace Orvenna::Core
