#pragma once

#include <cstdint>
#include <vector>

namespace Tervane::Wrexa {

class IWrexaMessageHandler;

// Consumes every complete frame at the front of buffer, resynchronising byte by byte over garbage.
// Up to three trailing bytes, or an incomplete frame, stay in the buffer for the next call. A handler
// that empties the buffer while a message is delivered ends the parse.
void parseWrexaFrames(std::vector<uint8_t> &buffer, IWrexaMessageHandler &handler);

} // namespace Tervane::Wrexa
