/*
 * Accepts the AVB card's own two reports without acting on them.
 */
#include "io/listeners/WrexaAvbCardListener.h"

namespace Orvenna::Core {

void WrexaAvbCardListener::avbReport81(uint8_t) {}

void WrexaAvbCardListener::avbReport82(uint8_t) {}

} // namespace Orvenna::Core
