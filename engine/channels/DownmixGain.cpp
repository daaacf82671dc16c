/*
 * Looks up how strongly one leg of a source is heard on one side of a destination. Each stereo
 * mode maps to its first position in the table, and the leg or side is added to that.
 */
#include "engine/channels/DownmixGain.h"

namespace Orvenna::Engine {

namespace {

// Positions: 0 mono, 1-2 left and right of a pair, 3-5 left, centre and right.
constexpr float downmixTable[6][6] = {
    {1.0f, 0.7079f, 0.7079f, 0.7079f, 0.0f, 0.7079f}, {0.5012f, 1.0f, 0.0f, 0.8913f, 0.3981f, 0.0f},
    {0.5012f, 0.0f, 1.0f, 0.0f, 0.3981f, 0.8913f},    {0.2511f, 0.4467f, 0.0f, 1.0f, 0.0f, 0.0f},
    {0.2511f, 0.3162f, 0.3162f, 0.0f, 1.0f, 0.0f},    {0.2511f, 0.0f, 0.4467f, 0.0f, 0.0f, 1.0f},
};

int baseIndex(int mode)
{
    switch (mode) {
    case 0:
        return 0;
    case 1:
    case 3:
        return 1;
    case 2:
        return 3;
    default:
        return -1;
    }
}

} // namespace

float downmixGain(int sourceMode, int sourceLeg, int destinationMode, int destinationSide)
{
    const int sourceBase = baseIndex(sourceMode);
    const int destinationBase = baseIndex(destinationMode);
    if (sourceBase < 0 || destinationBase < 0 || sourceLeg < 0 || destinationSide < 0)
        return 0.0f;
    // The offset counts positions, not engine legs: in mode 2 the centre is offset 1, giving row
    // 4, so into the left of a pair (column 1) the gain is 0.3162.
    const int row = sourceBase + sourceLeg;
    const int column = destinationBase + destinationSide;
    if (row >= 6 || column >= 6)
        return 0.0f;
    return downmixTable[row][column];
}

} // namespace Orvenna::Engine
