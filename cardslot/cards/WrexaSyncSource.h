#pragma once

#include <cstdint>
#include <string>

namespace Tervane::Wrexa {

// Sync source codes: 0 to 9 a card port, 253 free-running 48 kHz, 254 word clock, 255 the host.
namespace WrexaSyncSource {
constexpr uint8_t FreeRun48K = 253;
constexpr uint8_t WordClock = 254;
constexpr uint8_t SyncToHost = 255;

std::string text(uint8_t source);
// Whether a card of this type offers the source.
bool isAllowed(uint32_t cardType, uint8_t source);
} // namespace WrexaSyncSource

} // namespace Tervane::Wrexa
