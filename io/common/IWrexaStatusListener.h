#pragma once

#include <QtGlobal>

namespace Orvenna {

// Told, on the card-slot controller's thread, when a different card is connected to a slot.
class IWrexaStatusListener
{
public:
    virtual ~IWrexaStatusListener() = default;

    // slotNumber is 1 or 2.
    virtual void wrexaCardChanged(quint8 slotNumber) = 0;
};

} // namespace Orvenna
