/*
 * Both overrides have empty bodies, so these two reports change nothing here.
 */
#include "io/listeners/WrexaMicCardListener.h"

namespace Orvenna::Core {

void WrexaMicCardListener::socketGainChanged(uint8_t, float) {}

void WrexaMicCardListener::socketPhantomPowerChanged(uint8_t, bool) {}

} // namespace Orvenna::Core
