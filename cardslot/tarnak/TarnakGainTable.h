#pragma once

#include <cstdint>

namespace Tervane::Wrexa::TarnakGainTable {

// The code of a rack input gain in the input group settings.
uint8_t groupCode(float gain);
// The data byte of a rack input trim message.
uint8_t trimCode(float gain);

} // namespace Tervane::Wrexa::TarnakGainTable
