#pragma once

#include <cstdint>

namespace Tervane::Wrexa {

// Rack firmware types: the two rack models the registry admits and the wall rack without display.
enum TarnakRackType : int32_t
{
    TarnakJuveltStageBox = 0,
    TarnakYarnicWallLcd = 1,
    TarnakYarnicWall = 2,
};

} // namespace Tervane::Wrexa
