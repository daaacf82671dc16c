/*
 * Takes the AES card's converter reports and does nothing with them.
 */
#include "io/listeners/WrexaAesCardListener.h"

namespace Orvenna::Core {

void WrexaAesCardListener::sampleRateConverterChanged(uint8_t, bool) {}

} // namespace Orvenna::Core
