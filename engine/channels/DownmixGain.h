#pragma once

namespace Orvenna::Engine {

// Gain of a source leg in a source stereo mode into a destination side in a destination mode.
float downmixGain(int sourceMode, int sourceLeg, int destinationMode, int destinationSide);

} // namespace Orvenna::Engine
