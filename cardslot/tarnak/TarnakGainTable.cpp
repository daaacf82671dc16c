#include "cardslot/tarnak/TarnakGainTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace Tervane::Wrexa::TarnakGainTable {

namespace {
struct Row
{
    uint8_t code;
    int8_t trim;
};

// Indexed by whole dB, 0 to 60.
constexpr std::array<Row, 61> Rows{{
    {0x48, -8}, {0x48, -7}, {0x48, -6}, {0x48, -5}, {0x48, -4}, {0x48, -3}, {0x48, -2}, {0x48, -1}, {0x48, 0},
    {0x40, 0},  {0x40, 0},  {0x44, 0},  {0x28, 0},  {0x20, 0},  {0x24, 0},  {0x82, 0},  {0x02, 0},  {0x42, 0},
    {0x68, 0},  {0x22, 0},  {0x64, 0},  {0x86, 0},  {0x46, 0},  {0x26, 0},  {0x83, 0},  {0x23, 0},  {0x18, 0},
    {0x14, 0},  {0x12, 0},  {0x12, 0},  {0x16, 0},  {0x13, 0},  {0x81, 0},  {0x21, 0},  {0x61, 0},  {0x45, 0},
    {0x11, 0},  {0x58, 0},  {0x56, 0},  {0x30, 0},  {0x36, 0},  {0x51, 0},  {0x31, 0},  {0x35, 0},  {0x35, 0},
    {0x70, 0},  {0x17, 0},  {0x71, 0},  {0x57, 0},  {0x37, 0},  {0x37, 0},  {0x77, 0},  {0x77, 0},  {0x77, 1},
    {0x77, 2},  {0x77, 3},  {0x77, 4},  {0x77, 5},  {0x77, 6},  {0x77, 7},  {0x77, 8},
}};

constexpr float MaximumGain = 60.0f;

// Whole steps of half a dB.
long halfSteps(float gain)
{
    return std::lround(2.0 * double(gain));
}

bool among(float value, std::initializer_list<float> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
} // namespace

uint8_t groupCode(float gain)
{
    const float rounded =
        std::isnan(gain) ? 0.0f : std::clamp(float(halfSteps(gain)) / 2.0f, 0.0f, MaximumGain);
    return Rows[size_t(rounded)].code;
}

uint8_t trimCode(float gain)
{
    if (std::isnan(gain))
        gain = 0.0f;
    const bool inRange = gain >= 0.0f && gain <= MaximumGain;
    const float rounded = inRange ? float(halfSteps(gain)) / 2.0f : (gain < 0.0f ? 0.0f : MaximumGain);
    if (inRange) {
        if (among(rounded, {9.5f, 28.5f, 43.5f, 49.5f, 51.5f}))
            return 0;
        if (among(rounded, {10.0f, 29.0f, 44.0f, 50.0f, 52.0f}))
            return 1;
        if (among(rounded, {10.5f, 29.5f, 44.5f, 50.5f, 52.5f}))
            return 2;
    }
    const bool low = rounded < 8.0f;
    const auto row = size_t(low ? std::ceil(rounded) : std::floor(rounded));
    const int trim = std::abs(int(Rows[row].trim));
    const int odd = std::labs(halfSteps(gain)) % 2 == 1 ? 1 : 0;
    return uint8_t(2 * trim + odd + (low ? 0x80 : 0));
}

} // namespace Tervane::Wrexa::TarnakGainTable
