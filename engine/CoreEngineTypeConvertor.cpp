#include "engine/CoreEngineTypeConvertor.h"

#include <array>

namespace UserInterface {

namespace {

// Engine effect type of each core programme, from "Large Hall" (1) to "Ten Tap Delay" (31).
// The three choruses share one engine algorithm; "Studio Delay" is not one of the 100-range delays.
constexpr std::array<int, 31> engineTypes = {
    65,  66,  67,  68, 69, 70, 71, 72, 73, 74, // halls and rooms
    80,  81,  82,  83, 84,                     // plates
    90,  91,  92,  93, 94,                     // non-linear and ambiences
    100, 101, 10,                              // stereo, diffuse and studio delay
    3,                                         // enhancer
    12,  12,  12,                              // guitar, piano and vocal chorus
    9,   18,  102, 11,                         // flanger, phaser, stereo thicken, ten-tap delay
};

} // namespace

CoreEngineTypeConvertor::CoreEngineTypeConvertor(QObject *parent) : QObject(parent) {}

int CoreEngineTypeConvertor::convert(quint32 coreEffectType) const
{
    // Unsigned, so that 0 wraps past the table like any value above 31.
    const quint32 position = coreEffectType - 1;
    return position < engineTypes.size() ? engineTypes[position] : 0;
}

} // namespace UserInterface
