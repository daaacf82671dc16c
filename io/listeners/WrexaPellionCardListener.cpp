/*
 * Writes a reported id to the card and ignores it without one.
 */
#include "io/listeners/WrexaPellionCardListener.h"

namespace Orvenna::Core {

void WrexaPellionCardListener::networkIdChanged(uint8_t id)
{
    if (m_card)
        m_card->setNetworkId(id);
}

} // namespace Orvenna::Core
